/*
 * Opens and closes one tutorial panel through the UIGroup found on its own object. Opening changes
 * only that group. Closing also reports to the level's tutorial manager, reached through the
 * DisplayGameLevelManager instance, which then takes down the screen and sets the status back to
 * Playing.
 */
#include "ui/DisplayTutorial.hpp"

#include "core/Panels.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayTutorialManager.hpp"

namespace silkline {

void DisplayTutorial::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    OffDisplayTutorial();
}

void DisplayTutorial::ShowDisplayTutorial() {
    OnDisplayTutorial();
}

void DisplayTutorial::HideDisplayTutorial() {
    // A second tap on a panel already closing must not hand play back twice.
    const engine::UIGroup* group = canvasGroup.Get();
    // Must be read before the hide, while the alpha still tells whether the panel was up. Without
    // a group the panel counts as shown, so the manager is still told.
    const bool shown = group == nullptr || group->alpha > 0;
    OffDisplayTutorial();
    if (!shown) return;
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    if (hub == nullptr) return;
    if (DisplayTutorialManager* manager = hub->displayTutorialManager.Get().Get())
        manager->HideDisplayTutorial();
}

void DisplayTutorial::OnDisplayTutorial() {
    panels::Show(canvasGroup);
}

void DisplayTutorial::OffDisplayTutorial() {
    panels::Hide(canvasGroup);
}

SILKLINE_COMPONENT(DisplayTutorial) {
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(ShowDisplayTutorial);
    SILKLINE_METHOD(HideDisplayTutorial);
}

}  // namespace silkline
