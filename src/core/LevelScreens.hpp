#pragma once
// The level's screens as the level controller opens and closes them: the intro, the checkpoint
// panel and the three ends of an attempt. The screen hub of the level answers it; without one
// every call does nothing.
//
//   screens::ShowDisplayGameLose(lifePlayerCurrent);

#include <cstdint>

namespace silkline {

class ILevelScreens {
public:
    virtual ~ILevelScreens() = default;

    virtual void ShowDisplayPlayLevelGame() = 0;
    virtual void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent) = 0;
    virtual void ShowDisplayGameFinish(std::int32_t point, std::int32_t star) = 0;
    virtual void ShowDisplayGameLose(std::int32_t life) = 0;
    virtual void ShowDisplayGameOver() = 0;
    virtual void HideDisplayGamLose() = 0;
};

namespace screens {

void ShowDisplayPlayLevelGame();
void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent);
void ShowDisplayGameFinish(std::int32_t point, std::int32_t star);
void ShowDisplayGameLose(std::int32_t life);
void ShowDisplayGameOver();
void HideDisplayGamLose();

}  // namespace screens
}  // namespace silkline
