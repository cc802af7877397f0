// The shipped Rooftops entered from the menu, on the engine the game runs on: the imp called out
// at its first chimney spends that trigger, and starting the level again from the pause finds
// every trigger of the run armed again and the imp hidden with all its hit points.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../game/ShippedGameFixture.hpp"
#include "bosses/BossGoblin.hpp"
#include "bosses/CheckPointMapBoss.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "player/PlayerManager.hpp"
#include "player/SpiderSilk.hpp"
#include "ui/DisplayGamePause.hpp"

namespace silkline {
namespace {

class RooftopsRestart : public testing::ShippedGameFixture {
protected:
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int n = 0; n < frames; ++n) {
            if (done()) return true;
            rt->Step();
        }
        return done();
    }
    // Into play on the Rooftops, as its button in the level selection does.
    void EnterRooftops() {
        ASSERT_TRUE(rt->scenes().LoadScene("Main Menu"));
        rt->Step(2);
        std::int32_t level = 0;
        for (std::size_t n = 1; n < rt->project.scenes.size(); ++n) {
            if (rt->project.scenes[n].file == "scenes/level_10.json") level = static_cast<std::int32_t>(n);
        }
        ASSERT_GT(level, 0) << "the Rooftops are listed";
        GameManager::instance->LoadingNewLevel(level);
        ASSERT_TRUE(StepUntil([&] {
            return rt->scenes().ActiveSceneName() == "Level 10" &&
                   GameManager::gameStatus == GameStatus::Playing;
        }));
    }
    BossGoblin* Goblin() const { return rt->FindObjectOfType<BossGoblin>(true); }
    bool Armed(int n) const {
        engine::GameObject* o = rt->FindObject("/Level/Arena/Trigger" + std::to_string(n));
        return o != nullptr && o->GetComponent<engine::BoxCollider>()->Enabled();
    }
};

TEST_F(RooftopsRestart, StartingTheLevelAgainPutsTheImpsSpentTriggersBack) {
    EnterRooftops();
    BossGoblin* goblin = Goblin();
    ASSERT_NE(goblin, nullptr);
    const float hp = goblin->Hp;
    int triggers = 0;
    while (rt->FindObject("/Level/Arena/Trigger" + std::to_string(triggers + 1)) != nullptr) ++triggers;
    ASSERT_GT(triggers, 1);

    // The hero put down at the first trigger: out it comes, and the trigger is spent.
    engine::Transform* hero = PlayerManager::instance->PlayerTransform();
    const float x = rt->FindObject("/Level/Arena/Trigger1")->transform.Position().x;
    hero->SetPosition({x, 1.0f, 0});
    ASSERT_TRUE(StepUntil([&] { return goblin->bossState != BossManager::BossState::Hide; }, 30));
    EXPECT_FALSE(Armed(1));
    goblin->ObjectDamage(&PlayerManager::instance->spiderSilk->Object(), 20, {1, 0}, 0);
    EXPECT_FLOAT_EQ(goblin->Hp, hp - 20);

    engine::Handle<engine::GameObject> before = &goblin->Object();
    auto* pause = rt->FindObjectOfType<DisplayGamePause>(true);
    ASSERT_NE(pause, nullptr);
    pause->GamePause();
    pause->EventButtonResetLevel();
    ASSERT_TRUE(
        StepUntil([&] { return before.IsEmpty() && GameManager::gameStatus == GameStatus::Playing; }));

    goblin = Goblin();
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->bossState, BossManager::BossState::Hide);
    EXPECT_FALSE(goblin->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(goblin->Hp, hp);
    for (int n = 1; n <= triggers; ++n) EXPECT_TRUE(Armed(n)) << "trigger " << n;
}

}  // namespace
}  // namespace silkline
