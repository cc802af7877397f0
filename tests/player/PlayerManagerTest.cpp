// The hero hub: what counts as the hero, and the resets and holds that other parts call.
#include <gtest/gtest.h>

#include "HeroFixture.hpp"

namespace silkline {
namespace {

using testing::DamageRecorder;
using testing::TouchRecorder;

// Here Build places the hero itself and fills the hero pointers, so the tests can go straight to
// the manager.
class Hub : public testing::HeroFixture {};

TEST_F(Hub, ReferencesAreFilledAtCreation) {
    Build({0, 0}, [&](engine::SceneBuilder& b) { Floor(b); });
    EXPECT_EQ(PlayerManager::instance.Get(), hero.manager);
    EXPECT_EQ(hero.manager->tfPlayer.Get().Get(), hero.character);
    EXPECT_EQ(hero.manager->playerProperty.Get().Get(), hero.property);
    EXPECT_EQ(hero.manager->playerAction.Get().Get(), hero.action);
    // The addresses are compared, so this must be the character's own transform and not a copy of
    // its values.
    EXPECT_EQ(hero.manager->PlayerTransform(), &hero.character->transform);
    EXPECT_EQ(hero.action->playerProperty.Get(), hero.property);
    EXPECT_EQ(hero.action->playerCheckPointManager.Get(), hero.sensing);
    EXPECT_EQ(hero.action->rig.Get(), hero.body);
    // The silk tip waits hidden for the first launch.
    Frames(1);
    EXPECT_FALSE(hero.silk->Object().ActiveSelf());
}

// The layer is decisive first: off the Player layer the answer is Null, whatever the tag. On it,
// the Character tag gives Character and everything else counts as SpriderSilk.
TEST_F(Hub, BodyPartsOfWhatTouches) {
    engine::GameObject* enemy = nullptr;
    engine::GameObject* stray = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        enemy = b.Create("Enemy");
        enemy->layer = Layer("Enemy");
        enemy->tag = "Character";
        stray = b.Create("Stray");
        stray->layer = Layer("Player");
    });
    struct Case {
        const char* name;
        engine::GameObject* object;
        BodyParts part;
    };
    // The table holds pointers that exist only after Build, so it cannot be moved above it.
    const Case cases[] = {
        {"the character", hero.character, BodyParts::Character},
        {"the silk tip", &hero.silk->Object(), BodyParts::SpriderSilk},
        {"anything else of the hero's", stray, BodyParts::SpriderSilk},
        {"an enemy, even tagged as a character", enemy, BodyParts::Null},
        {"nothing", nullptr, BodyParts::Null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerManager::CheckBodyPartPlayerCollision(c.object), c.part);
    }
    // The tag stays Character, so the change of layer alone takes the hero out of reach. Death
    // uses the same layer.
    hero.character->layer = Layer("PlayerUndying");
    EXPECT_EQ(PlayerManager::CheckBodyPartPlayerCollision(hero.character), BodyParts::Null);
}

TEST_F(Hub, LosingControlPutsTheSilkAwayAndHolds) {
    Build({0, 0}, [&](engine::SceneBuilder& b) { Floor(b); });
    StartPlay();
    Frames(10);
    hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({40, 30});
    ASSERT_EQ(hero.manager->playerState, PlayerState::HangSilk);
    // A move gesture leaves velocityX alone while the hero hangs, so the value is written by hand
    // to give PlayerLoseControl something to clear.
    hero.action->velocityX = 0.7f;
    hero.manager->PlayerLoseControl();
    EXPECT_EQ(hero.manager->playerState, PlayerState::LoseControl);
    EXPECT_FALSE(hero.silk->Object().ActiveSelf());
    EXPECT_EQ(hero.action->velocityX, 0);

    // Held: input neither moves, turns nor jumps the hero.
    const engine::Vec3 at = HeroAt();
    // The drag points left and the hero faces right, so either a step or a turn would show in the
    // checks below.
    hero.action->ControlPlayer_eventButtonEventMove({-500, 0});
    hero.action->ControlPlayer_eventButonEventTap();
    Frames(30);
    EXPECT_EQ(hero.manager->playerState, PlayerState::LoseControl);
    EXPECT_NEAR(HeroAt().x, at.x, 1e-4f);
    EXPECT_GT(hero.character->transform.Right().x, 0);

    // Control comes back within the call, with no frame needed in between.
    hero.manager->PlayerEndLoseControl();
    EXPECT_EQ(hero.manager->playerState, PlayerState::Idle);
}

// The character is handed from a moved platform to the manager, and its place in the world must
// survive the change of parent.
TEST_F(Hub, HandingTheCharacterBackKeepsWhereItStands) {
    engine::GameObject* platform = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        platform = b.Create("Platform");
        platform->transform.SetPosition({5, 3, 0});
    });
    hero.character->transform.SetParent(&platform->transform);
    platform->transform.SetPosition({8, 4, 0});
    // Taken after the platform has moved by (3, 1), so it is the carried position that must be
    // kept, not the one from before the ride.
    const engine::Vec3 before = HeroAt();
    hero.manager->SetParent(&hero.character->transform);
    EXPECT_EQ(hero.character->Parent(), &hero.manager->Object());
    const engine::Vec3 after = HeroAt();
    EXPECT_NEAR(after.x, before.x, 1e-5f);
    EXPECT_NEAR(after.y, before.y, 1e-5f);
}

}  // namespace
}  // namespace silkline
