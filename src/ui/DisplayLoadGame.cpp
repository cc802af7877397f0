/*
 * Covers the level with an overlay and starts either the intro or the checkpoint panel inside it.
 * The panel runs its own course and ends it through PlayGameAndHide, which starts play and removes
 * the overlay.
 */
#include "ui/DisplayLoadGame.hpp"

#include "core/Panels.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayLoadCheckPoint.hpp"
#include "ui/DisplayPlayLevelGame.hpp"

namespace silkline {

void DisplayLoadGame::OnCreate() {
    // Its first look is the scene's: a level usually opens with the overlay already covering it.
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    // A panel already set on the component is kept; the search fills only an empty handle.
    if (displayPlayLevelGame.IsEmpty())
        displayPlayLevelGame = Object().GetComponentInChildren<DisplayPlayLevelGame>(true);
    if (displayLoadCheckPoint.IsEmpty()) {
        displayLoadCheckPoint = Object().GetComponentInChildren<DisplayLoadCheckPoint>(true);
    }
}

void DisplayLoadGame::ShowDisplayPlayLevelGame() {
    panels::Show(canvasGroup);
    // The checkpoint panel keeps its alpha after a restart; the intro must not show through it.
    if (auto* panel = displayLoadCheckPoint.Get()) panels::SetAlpha(panel->canvasGroup.Get(), 0);
    if (auto* intro = displayPlayLevelGame.Get()) intro->ShowDisplayPlayLevel();
}

void DisplayLoadGame::ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent) {
    panels::Show(canvasGroup);
    if (auto* panel = displayLoadCheckPoint.Get()) panel->ShowDisplayPlayLevel(lifeCurrent);
}

void DisplayLoadGame::OffDisplayLoadGame() {
    panels::Hide(canvasGroup);
}

// Static, since the caller is a panel that knows only its own object. Each part stands alone:
// without a level manager the overlay still goes, and without an overlay play still starts.
void DisplayLoadGame::PlayGameAndHide(engine::GameObject& panel) {
    if (GameLevelManager* level = GameLevelManager::instance.Get()) level->PlayGame();
    DisplayLoadGame* load = nullptr;
    if (DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get())
        load = hub->displayLoadGame.Get().Get();
    // Reached when there is no hub or the hub found no overlay: the search then goes upwards from
    // the panel.
    if (load == nullptr) load = panel.GetComponentInParent<DisplayLoadGame>();
    if (load != nullptr) load->OffDisplayLoadGame();
}

SILKLINE_COMPONENT(DisplayLoadGame) {
    SILKLINE_FIELD(displayPlayLevelGame);
    SILKLINE_FIELD(displayLoadCheckPoint);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(ShowDisplayPlayLevelGame);
    SILKLINE_METHOD(ShowDisplayLoadingCheckPoint);
    SILKLINE_METHOD(OffDisplayLoadGame);
}

}  // namespace silkline
