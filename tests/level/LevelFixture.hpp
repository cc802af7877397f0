#pragma once
// A small level built in code on the real engine: a game manager, the level controller with its
// checkpoints, a hero body and resettable props, in a project whose scene list has a menu and two
// levels. Tests load it like the menu would and play fixed frames.

#include <functional>
#include <string>
#include <vector>

#include "../game/GameTestSupport.hpp"
#include "core/BehaviourSample.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "game/GameManager.hpp"
#include "level/CheckPointSaveLoadData.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline::testing {

// A prop that counts how often a restart put it back.
class ResettableProp final : public BehaviourSample, public IObjectLoadPointSave {
public:
    int resets = 0;
    void ResetObject() override { ++resets; }
};

struct CheckPointPlan {
    CheckPointSaveLoadData::AttributeChecPoint kind;
    float x;
    float y = 0;
};

class LevelFixture : public RuntimeFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        options.project.scenes = {{"Main Menu", ""}, {"Level 1", ""}, {"Level 2", ""}};
    }

    // Lays out "Level 1": checkpoints and props (by x) under the level controller, a hero body.
    // extra runs inside the build to add more (the screens, say).
    void BuildLevel(std::vector<CheckPointPlan> checkPoints, std::vector<float> propsX = {},
                    std::function<void(engine::SceneBuilder&)> extra = {}) {
        ASSERT_TRUE(LoadScene("Level 1", [=, this](engine::SceneBuilder& b) {
            b.Create("GameManager")->AddComponent<GameManager>();
            engine::GameObject* level = b.Create("Level");
            auto* glm = level->AddComponent<GameLevelManager>();
            glm->pointOneStar = pointOneStar;
            glm->pointTwoStar = pointTwoStar;
            glm->coinRewardOneStar = 10;
            glm->coinRewardTwoStar = 20;
            glm->coinRewardThreeStar = 30;
            int n = 0;
            for (const CheckPointPlan& plan : checkPoints) {
                engine::GameObject* cp = b.Create("CheckPoint" + std::to_string(n++), level);
                cp->transform.SetPosition({plan.x, plan.y, 0});
                cp->AddComponent<CheckPointSaveLoadData>()->attributeChecPoint = plan.kind;
                cp->AddComponent<engine::BoxCollider>()->trigger = true;
            }
            engine::GameObject* props = b.Create("Props");
            n = 0;
            for (float x : propsX) {
                engine::GameObject* p = b.Create("Prop" + std::to_string(n++), props);
                p->transform.SetPosition({x, 0, 0});
                p->AddComponent<ResettableProp>();
            }
            engine::GameObject* rig = b.Create("Player");
            auto* hub = rig->AddComponent<PlayerManager>();
            engine::GameObject* hero = b.Create("Character", rig);
            hub->objCharacter = hero;
            hero->AddComponent<PlayerProperty>();
            hero->transform.SetPosition({-50, 7, 0});
            hero->tag = "Character";
            hero->layer = b.GetRuntime().project.LayerIndex("Player");
            hero->AddComponent<engine::BoxCollider>();
            if (extra) extra(b);
        }));
    }

    engine::GameObject& Hero() { return *rt->FindObject("/Player/Character"); }
    PlayerProperty& HeroProperty() { return *Hero().GetComponent<PlayerProperty>(); }
    GameLevelManager& Level() { return *GameLevelManager::instance.Get(); }
    GameManager& Game() { return *GameManager::instance.Get(); }
    ResettableProp& Prop(int i) {
        return *rt->FindObject("/Props/Prop" + std::to_string(i))->GetComponent<ResettableProp>();
    }
    CheckPointSaveLoadData& CheckPoint(int i) {
        return *rt->FindObject("/Level/CheckPoint" + std::to_string(i))
                    ->GetComponent<CheckPointSaveLoadData>();
    }
    // The x of every entry of the level's checkpoint list, in order.
    std::vector<float> CheckPointXs() {
        std::vector<float> xs;
        for (const auto& h : Level().listCheckPoint) xs.push_back(h.Get()->Object().transform.Position().x);
        return xs;
    }

    std::int32_t pointOneStar = 1000;
    std::int32_t pointTwoStar = 2000;
};

}  // namespace silkline::testing
