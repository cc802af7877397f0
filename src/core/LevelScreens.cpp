#include "core/LevelScreens.hpp"

#include "core/ContractSlot.hpp"

namespace silkline::screens {

namespace {

ILevelScreens* Current() {
    return ContractSlot<ILevelScreens>::Get();
}

}  // namespace

void ShowDisplayPlayLevelGame() {
    if (ILevelScreens* s = Current()) s->ShowDisplayPlayLevelGame();
}
void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent) {
    if (ILevelScreens* s = Current()) s->ShowDisplayLoadingCheckPoint(lifeCurrent);
}
void ShowDisplayGameFinish(std::int32_t point, std::int32_t star) {
    if (ILevelScreens* s = Current()) s->ShowDisplayGameFinish(point, star);
}
void ShowDisplayGameLose(std::int32_t life) {
    if (ILevelScreens* s = Current()) s->ShowDisplayGameLose(life);
}
void ShowDisplayGameOver() {
    if (ILevelScreens* s = Current()) s->ShowDisplayGameOver();
}
void HideDisplayGamLose() {
    if (ILevelScreens* s = Current()) s->HideDisplayGamLose();
}

}  // namespace silkline::screens
