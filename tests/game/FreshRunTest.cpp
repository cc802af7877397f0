// Whatever one run leaves in class-level state (the game status, the events every hero, checkpoint
// and game state share) is gone when the next runtime starts, so no test inherits another's.
#include <gtest/gtest.h>

#include "game/GameManager.hpp"
#include "game/GameStates.hpp"
#include "level/CheckPointSaveLoadData.hpp"
#include "player/ControlPlayer.hpp"
#include "player/PlayerAction.hpp"
#include "player/PlayerManager.hpp"
#include "support/RuntimeFixture.hpp"

namespace silkline {
namespace {

TEST(FreshRun, NothingAnEarlierRunLeftReachesTheNext) {
    testsupport::TestRuntime run;
    run.StartRuntime();
    // The leftovers of a test that played a level and listened without an owner.
    run.rt->CreateObject("GameManager")->AddComponent<GameManager>();
    ASSERT_NE(GameManager::instance.Get(), nullptr);
    GameManager::instance->ChangeGameStatus(GameStatus::Playing);
    int heard = 0;
    GameStatePlaying::enterState.Subscribe([&] { ++heard; });
    GameStatePause::exitState.Subscribe([&] { ++heard; });
    ControlPlayer::eventButonEventTap.Subscribe([&] { ++heard; });
    ControlPlayer::eventButtonEventMove.Subscribe([&](engine::Vec2) { ++heard; });
    ControlPlayer::eventButtonEventLaunchSpiderSilk.Subscribe([&](engine::Vec2) { ++heard; });
    PlayerAction::eventPlayerUndergoDamage.Subscribe([&](engine::GameObject*&, float& damage) {
        damage = 0;
        ++heard;
    });
    CheckPointSaveLoadData::eventConditionsFinishGame.Subscribe([] { return false; });
    PlayerManager::eventPlayerDie.Subscribe([&] { ++heard; });

    run.Restart();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuGame);
    EXPECT_EQ(GameManager::instance.Get(), nullptr);
    EXPECT_EQ(GameStatePlaying::enterState.SubscriberCount(), 0u);
    EXPECT_EQ(GameStatePause::exitState.SubscriberCount(), 0u);
    EXPECT_EQ(ControlPlayer::eventButonEventTap.SubscriberCount(), 0u);
    EXPECT_EQ(ControlPlayer::eventButtonEventMove.SubscriberCount(), 0u);
    EXPECT_EQ(ControlPlayer::eventButtonEventLaunchSpiderSilk.SubscriberCount(), 0u);
    EXPECT_EQ(PlayerAction::eventPlayerUndergoDamage.SubscriberCount(), 0u);
    EXPECT_EQ(PlayerManager::eventPlayerDie.SubscriberCount(), 0u);
    // With nobody left to answer, a finish is allowed again.
    EXPECT_TRUE(CheckPointSaveLoadData::eventConditionsFinishGame.Ask());

    // The next run's own game manager takes the slot and plays statuses nobody old hears.
    run.rt->CreateObject("GameManager")->AddComponent<GameManager>();
    ASSERT_NE(GameManager::instance.Get(), nullptr);
    GameManager::instance->ChangeGameStatus(GameStatus::Playing);
    GameManager::instance->ChangeGameStatus(GameStatus::Pause);
    GameManager::instance->ChangeGameStatus(GameStatus::Playing);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace silkline
