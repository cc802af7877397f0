/*
 * Opens and closes one story panel through the UIGroup found on its own object. Opening changes
 * only that group. Closing also reports to the level's storyline manager, reached through the
 * DisplayGameLevelManager instance, which then takes down the screen and changes the game status.
 */
#include "ui/DisplayStoryline.hpp"

#include "core/Panels.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayStorylineManager.hpp"

namespace silkline {

void DisplayStoryline::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    OffDisplayStoryLine();
}

void DisplayStoryline::ShowDisplayStoryline() {
    OnDisplayStoryLine();
}

void DisplayStoryline::HideDisplayStoryLine() {
    // A second tap on a panel already closing must not hand play back twice.
    const engine::UIGroup* group = canvasGroup.Get();
    // Read before the hide, which would wipe out the answer. A panel without a group counts as
    // shown, so the manager is still told and play is not left held.
    const bool shown = group == nullptr || group->alpha > 0;
    OffDisplayStoryLine();
    if (!shown) return;
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    if (hub == nullptr) return;
    if (DisplayStorylineManager* manager = hub->displayStorylineManager.Get().Get())
        manager->HideDisplayStoryline();
}

void DisplayStoryline::OnDisplayStoryLine() {
    panels::Show(canvasGroup);
}

void DisplayStoryline::OffDisplayStoryLine() {
    panels::Hide(canvasGroup);
}

SILKLINE_COMPONENT(DisplayStoryline) {
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(ShowDisplayStoryline);
    SILKLINE_METHOD(HideDisplayStoryLine);
}

}  // namespace silkline
