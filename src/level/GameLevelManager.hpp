#pragma once
// The controller of one level scene: it starts the level once the scene has loaded, keeps the
// attempt's lives and points on the HUD, and runs the three ends of an attempt — a lost life
// (restart at the last checkpoint reached), game over and the finish (stars, gold, the next level
// unlocked, the save written). It also orders the level's checkpoints and hands every resettable
// object to the checkpoint on its left. The hero, below it, reports its death through
// PlayerManager::eventPlayerDie; the HUD and the screens, above it, are reached through hud:: and
// screens:: (core/Hud.hpp, core/LevelScreens.hpp).
//
//   GameLevelManager::instance->AddPoint(100);   // an enemy killed
//   GameLevelManager::instance->PlayerDie();     // a hostage's time ran out

#include <cstdint>
#include <vector>

#include "core/ReadOnly.hpp"
#include "core/Singleton.hpp"
#include "game/Sound.hpp"
#include "level/CheckPointSaveLoadData.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/Routine.hpp"

namespace silkline {

class GameLevelManager final : public Singleton<GameLevelManager> {
public:
    std::int32_t numberLifeInLevel = 3;
    // Readable by all; only the level controller changes it.
    ReadOnly<std::int32_t, GameLevelManager> lifePlayerCurrent;
    std::vector<engine::Handle<CheckPointSaveLoadData>> listCheckPoint;
    std::int32_t localCheckPoint = 0;
    std::int32_t pointGame = 0;
    // Gold taken and earned since the level began (pickups and the finish reward, through any
    // number of lives): the finish panel shows it beside the total owned.
    std::int32_t goldEarnedInLevel = 0;
    std::int32_t pointOneStar = 0;
    std::int32_t pointTwoStar = 0;
    std::int32_t coinRewardOneStar = 0;
    std::int32_t coinRewardTwoStar = 0;
    std::int32_t coinRewardThreeStar = 0;
    SoundClipRef aCBackGroundPlayGame;
    SoundClipRef acHappyGameFinish;
    SoundClipRef acHappyGameLoss;
    SoundClipRef acHappyGameOver;
    // The story that closes the level (a panel under the storyline screen), told once the finish
    // is paid and saved and before the finish panel; empty for a level that simply ends. The last
    // level tells the end of the game this way.
    engine::Handle<engine::Component> storylineGameFinish;

    // ---- the attempt ----
    void PlayGame();
    void AddPoint(std::int32_t point);
    void PlusCoin(std::int32_t gold);
    void LossCoin(std::int32_t gold);
    void PlussLife(std::int32_t number);
    void PlayerDie();
    void GameLost();
    void GameOver();
    void GameFinish();
    // There is no continue after a game over.
    void ContinueGamingAtGameOver() {}

    // ---- checkpoints ----
    // Moves the restart point forward to checkPoint; never back, and not for a stranger.
    void UpdateResourceCheckPoint(CheckPointSaveLoadData* checkPoint);
    // The lose screen's play button: back to the restart point with its segment put back.
    void LoadCheckPoint();
    // The whole level from the start checkpoint with fresh lives and points.
    void LoadCheckPointStart();

    // Stars a finish with this many points earns: 1, 2 or 3.
    [[nodiscard]] std::int32_t StarsForPoints(std::int32_t point) const;
    // The gold a finish with this many stars pays.
    [[nodiscard]] std::int32_t RewardForStars(std::int32_t star) const;

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    engine::Routine WaitLoadCheckPointStart();
    void OrderCheckPoints();
    void RegisterObjectsLoad();
    void MovePlayerTo(const CheckPointSaveLoadData& checkPoint);
    void ShowPropertyNumbers();
};

}  // namespace silkline
