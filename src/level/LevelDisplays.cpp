/*
 * Forwards the level's screen calls to the panels that the scene's DisplayGameLevelManager hub
 * holds. A call first finds the hub through its singleton, then the panel through the hub, and
 * passes its arguments on unchanged. Nothing is cached between calls, so a hub or panel that comes
 * or goes is noticed at the next call. The functions share no state and ask for no order among
 * themselves.
 */
#include "level/LevelDisplays.hpp"

#include "player/ControlPlayer.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayGameResult.hpp"
#include "ui/DisplayLoadGame.hpp"
#include "ui/DisplayPropertyPlayer.hpp"

namespace silkline::displays {

namespace {

// The property, load and result panels are looked up by three helpers of the same shape, so the
// forwarders below need just one null test, which covers both a missing hub and a missing panel.
DisplayPropertyPlayer* Property() {
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    return hub != nullptr ? hub->displayPropertyPlayer.Get().Get() : nullptr;
}
DisplayLoadGame* Load() {
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    return hub != nullptr ? hub->displayLoadGame.Get().Get() : nullptr;
}
DisplayGameResult* Result() {
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    return hub != nullptr ? hub->displayGameResult.Get().Get() : nullptr;
}

}  // namespace

void ShowGold(std::int32_t number) {
    if (auto* p = Property()) p->ShowGold(number);
}
void ShowLife(std::int32_t life) {
    if (auto* p = Property()) p->ShowLife(life);
}
void ShowPoint(std::int32_t point) {
    if (auto* p = Property()) p->ShowPoint(point);
}
void OnDisplayPropertyPlayer() {
    if (auto* p = Property()) p->OnDisplayPropertyPlayer();
}
void OffDisplayPropertyPlayer() {
    if (auto* p = Property()) p->OffDisplayPropertyPlayer();
}
void OnDisplayControlPlayer() {
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    // The hub test has to come before the member access; the conditional then gives null for no
    // hub and for no panel alike, and c exists only inside this if.
    if (ControlPlayer* c = hub != nullptr ? hub->controlPlayer.Get().Get() : nullptr)
        c->OnDisplayControlPlayer();
}
void OffDisplayControlPlayer() {
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    if (ControlPlayer* c = hub != nullptr ? hub->controlPlayer.Get().Get() : nullptr)
        c->OffDisplayControlPlayer();
}
void ShowDisplayPlayLevelGame() {
    if (auto* p = Load()) p->ShowDisplayPlayLevelGame();
}
// Uses the same load panel as the level start above, with the lives passed through as given.
void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent) {
    if (auto* p = Load()) p->ShowDisplayLoadingCheckPoint(lifeCurrent);
}
void ShowDisplayGameFinish(std::int32_t point, std::int32_t star) {
    if (auto* p = Result()) p->ShowDisplayGameFinish(point, star);
}
void ShowDisplayGameLose(std::int32_t life) {
    if (auto* p = Result()) p->ShowDisplayGameLose(life);
}
void ShowDisplayGameOver() {
    if (auto* p = Result()) p->ShowDisplayGameOver();
}
void HideDisplayGamLose() {
    if (auto* p = Result()) p->HideDisplayGamLose();
}

}  // namespace silkline::displays
