/*
 * Finds the panels of a level once, when the hub is created, and then passes each HUD,
 * level-screen and story call on to the panel that answers it. OnCreate fills the handles before
 * it offers this object through the three contract slots, and OnRemoved withdraws it from them. No
 * game state is kept here: health, points, lives and stars go straight through to the panel. The
 * two storyline calls do more, as they check the component's type first and report by their result
 * whether it was a storyline.
 */
#include "ui/DisplayGameLevelManager.hpp"

#include "core/ContractSlot.hpp"
#include "core/ReadOnlyFields.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/ControlPlayer.hpp"
#include "ui/DisplayGamePause.hpp"
#include "ui/DisplayGameResult.hpp"
#include "ui/DisplayLoadGame.hpp"
#include "ui/DisplayPropertyPlayer.hpp"
#include "ui/DisplayShop.hpp"
#include "ui/DisplayStoryline.hpp"
#include "ui/DisplayStorylineManager.hpp"
#include "ui/DisplayTutorialManager.hpp"

namespace silkline {

void DisplayGameLevelManager::OnCreate() {
    Singleton<DisplayGameLevelManager>::OnCreate();
    // Panels start hidden, so the search includes inactive objects as well.
    const engine::GameObject& hub = Object();
    // The lookup goes down from the hub's own object, so a panel moved out of this hierarchy is no
    // longer found. With several panels of one type below the hub, the handle holds just one of
    // them.
    controlPlayer = engine::Handle<ControlPlayer>(hub.GetComponentInChildren<ControlPlayer>(true));
    displayPropertyPlayer =
        engine::Handle<DisplayPropertyPlayer>(hub.GetComponentInChildren<DisplayPropertyPlayer>(true));
    displayGameResult =
        engine::Handle<DisplayGameResult>(hub.GetComponentInChildren<DisplayGameResult>(true));
    displayTutorialManager =
        engine::Handle<DisplayTutorialManager>(hub.GetComponentInChildren<DisplayTutorialManager>(true));
    displayStorylineManager =
        engine::Handle<DisplayStorylineManager>(hub.GetComponentInChildren<DisplayStorylineManager>(true));
    displayLoadGame = engine::Handle<DisplayLoadGame>(hub.GetComponentInChildren<DisplayLoadGame>(true));
    displayGamePause = engine::Handle<DisplayGamePause>(hub.GetComponentInChildren<DisplayGamePause>(true));
    displayShop = engine::Handle<DisplayShop>(hub.GetComponentInChildren<DisplayShop>(true));
    // Offered only after the lookups above, so a call that arrives through a contract meets
    // handles already filled. Each contract has its own slot: an interface added to this class
    // needs a line here and its counterpart in OnRemoved.
    ContractSlot<IHud>::Provide(*this, *this);
    ContractSlot<ILevelScreens>::Provide(*this, *this);
    ContractSlot<IStoryPanels>::Provide(*this, *this);
}

// Mirrors OnCreate: the three slots provided there are withdrawn here, so that no contract goes on
// naming a hub that is being removed.
void DisplayGameLevelManager::OnRemoved() {
    Singleton<DisplayGameLevelManager>::OnRemoved();
    ContractSlot<IHud>::Withdraw(*this);
    ContractSlot<ILevelScreens>::Withdraw(*this);
    ContractSlot<IStoryPanels>::Withdraw(*this);
}

void DisplayGameLevelManager::ShowHP(float hpFist, float hpCurrent, float hpMax) {
    // The first Get opens the read-only wrapper and gives the handle, the second turns the handle
    // into a pointer, which is null when the panel was not found. The other forwarding calls
    // follow the same pattern and fetch the pointer anew each time.
    if (DisplayPropertyPlayer* p = displayPropertyPlayer.Get().Get()) p->ShowHP(hpFist, hpCurrent, hpMax);
}
void DisplayGameLevelManager::ShowGold(std::int32_t number) {
    if (DisplayPropertyPlayer* p = displayPropertyPlayer.Get().Get()) p->ShowGold(number);
}
void DisplayGameLevelManager::ShowLife(std::int32_t life) {
    if (DisplayPropertyPlayer* p = displayPropertyPlayer.Get().Get()) p->ShowLife(life);
}
void DisplayGameLevelManager::ShowPoint(std::int32_t point) {
    if (DisplayPropertyPlayer* p = displayPropertyPlayer.Get().Get()) p->ShowPoint(point);
}
void DisplayGameLevelManager::OnDisplayPropertyPlayer() {
    if (DisplayPropertyPlayer* p = displayPropertyPlayer.Get().Get()) p->OnDisplayPropertyPlayer();
}
void DisplayGameLevelManager::OffDisplayPropertyPlayer() {
    if (DisplayPropertyPlayer* p = displayPropertyPlayer.Get().Get()) p->OffDisplayPropertyPlayer();
}
void DisplayGameLevelManager::OnDisplayControlPlayer() {
    if (ControlPlayer* c = controlPlayer.Get().Get()) c->OnDisplayControlPlayer();
}
void DisplayGameLevelManager::OffDisplayControlPlayer() {
    if (ControlPlayer* c = controlPlayer.Get().Get()) c->OffDisplayControlPlayer();
}
void DisplayGameLevelManager::ResetControlPlayer() {
    if (ControlPlayer* c = controlPlayer.Get().Get()) c->ResetControl();
}

void DisplayGameLevelManager::ShowDisplayPlayLevelGame() {
    if (DisplayLoadGame* p = displayLoadGame.Get().Get()) p->ShowDisplayPlayLevelGame();
}
void DisplayGameLevelManager::ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent) {
    if (DisplayLoadGame* p = displayLoadGame.Get().Get()) p->ShowDisplayLoadingCheckPoint(lifeCurrent);
}
void DisplayGameLevelManager::ShowDisplayGameFinish(std::int32_t point, std::int32_t star) {
    if (DisplayGameResult* p = displayGameResult.Get().Get()) p->ShowDisplayGameFinish(point, star);
}
// Hands the panel, point and star to the story manager, so that the story comes before the
// results. False means the component is no DisplayStoryline and nothing was shown, which leaves
// the finish to the caller; true means the finish has been dealt with, even when there was no
// story manager.
bool DisplayGameLevelManager::ShowDisplayGameFinishAfterStoryline(engine::Component& storyline,
                                                                  std::int32_t point, std::int32_t star) {
    // The contract passes a plain engine::Component, so the real type is settled here at run time.
    auto* panel = dynamic_cast<DisplayStoryline*>(&storyline);
    if (panel == nullptr) return false;
    if (DisplayStorylineManager* m = displayStorylineManager.Get().Get())
        m->ShowDisplayStorylineBeforeGameFinish(panel, point, star);
    else
        ShowDisplayGameFinish(point, star);  // nowhere to tell it: the results at once
    return true;
}
void DisplayGameLevelManager::ShowDisplayGameLose(std::int32_t life) {
    if (DisplayGameResult* p = displayGameResult.Get().Get()) p->ShowDisplayGameLose(life);
}
void DisplayGameLevelManager::ShowDisplayGameOver() {
    if (DisplayGameResult* p = displayGameResult.Get().Get()) p->ShowDisplayGameOver();
}
void DisplayGameLevelManager::HideDisplayGamLose() {
    if (DisplayGameResult* p = displayGameResult.Get().Get()) p->HideDisplayGamLose();
}

// The result tells only whether the component is a DisplayStoryline, not whether it became
// visible: without a story manager it is still true.
bool DisplayGameLevelManager::ShowDisplayStoryline(engine::Component& panel) {
    auto* storyline = dynamic_cast<DisplayStoryline*>(&panel);
    if (storyline == nullptr) return false;
    // A screen without a story manager has nowhere to show it; play goes on.
    if (DisplayStorylineManager* m = displayStorylineManager.Get().Get()) m->ShowDisplayStoryline(storyline);
    return true;
}

// Runtime entries rather than fields: OnCreate looks these handles up itself and overwrites what
// they held.
SILKLINE_COMPONENT(DisplayGameLevelManager) {
    SILKLINE_RUNTIME(controlPlayer);
    SILKLINE_RUNTIME(displayPropertyPlayer);
    SILKLINE_RUNTIME(displayGameResult);
    SILKLINE_RUNTIME(displayTutorialManager);
    SILKLINE_RUNTIME(displayStorylineManager);
    SILKLINE_RUNTIME(displayLoadGame);
    SILKLINE_RUNTIME(displayGamePause);
}

}  // namespace silkline
