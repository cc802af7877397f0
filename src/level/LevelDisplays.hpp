#pragma once
// The in-level screens as the level controller drives them, through the scene's screen hub. Each
// call does nothing when the level has no hub or the hub lacks that panel.

#include <cstdint>

namespace silkline::displays {

void ShowGold(std::int32_t number);
void ShowLife(std::int32_t life);
void ShowPoint(std::int32_t point);
void OnDisplayPropertyPlayer();
void OffDisplayPropertyPlayer();
void OnDisplayControlPlayer();
void OffDisplayControlPlayer();
void ShowDisplayPlayLevelGame();
void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent);
void ShowDisplayGameFinish(std::int32_t point, std::int32_t star);
void ShowDisplayGameLose(std::int32_t life);
void ShowDisplayGameOver();
void HideDisplayGamLose();

}  // namespace silkline::displays
