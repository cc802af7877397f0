#pragma once
// Small headless scenes for the enemies on the real engine: the hero from the shipped template on a
// floor, the level controller (the points go there) and the sound manager, plus whatever enemies,
// walls and zones a test lays out, from the shipped enemy templates or built in code.

#include <string>
#include <vector>

#include "../player/HeroFixture.hpp"
#include "enemies/EnemyManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/SceneFile.hpp"

namespace silkline::testing {

class EnemyFixture : public HeroFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        options.project.scenes = {{"Main Menu", ""}, {"Test", ""}};
    }

    // The hero standing at feetAt on a long floor at y = 0, the level controller and sounds.
    void BuildArena(engine::Vec2 feetAt, std::function<void(engine::SceneBuilder&)> extra = {}) {
        Build(feetAt, [=, this](engine::SceneBuilder& b) {
            Floor(b);
            b.Create("Level")->AddComponent<GameLevelManager>();
            if (extra) extra(b);
        });
        SpawnSoundManager();
        // The level controller begins by waiting for the level's menu; let it settle first.
        rt->Step(2);
    }

    // A copy of a shipped template, live in the running scene, at a place.
    engine::GameObject* Place(const std::string& templateFile, engine::Vec2 at,
                              const std::string& name = "") {
        std::vector<std::string> errors;
        engine::GameObject* t = engine::LoadTemplateFile(*rt, templateFile, errors);
        if (t == nullptr || !errors.empty()) {
            ADD_FAILURE() << templateFile << ": " << ::testing::PrintToString(errors);
            return nullptr;
        }
        engine::GameObject* o = rt->Spawn(*t, {at.x, at.y, 0}, engine::Quat{});
        if (!name.empty()) o->name = name;
        return o;
    }

    // A fixed box made in the running scene: a wall, a ledge, a trigger.
    engine::GameObject* Solid(const std::string& name, engine::Vec2 centre, engine::Vec2 size, int layer,
                              bool trigger = false) {
        engine::GameObject* o = rt->CreateObject(name);
        o->layer = layer;
        o->transform.SetPosition({centre.x, centre.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->trigger = trigger;
        engine::Physics2D::SyncTransforms();
        return o;
    }

    std::int32_t Points() const { return GameLevelManager::instance.Get()->pointGame; }
    // Plays seconds of headless frames.
    void Seconds(float s) { rt->Step(static_cast<int>(s / rt->headlessFrameTime + 0.5f)); }
    // Whether a line of the log holds the text.
    bool Logged(const std::string& text) const {
        for (const auto& e : rt->log.Entries()) {
            if (e.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::size_t SoundMark() const { return engine::RecordedSounds(*rt).size(); }
};

}  // namespace silkline::testing
