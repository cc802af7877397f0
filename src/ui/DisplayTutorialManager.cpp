#include "ui/DisplayTutorialManager.hpp"

#include "core/Ads.hpp"
#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "game/Sound.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayTutorial.hpp"

namespace silkline {

void DisplayTutorialManager::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    listTutorial.clear();
    for (DisplayTutorial* panel : Object().GetComponentsInChildren<DisplayTutorial>(true))
        listTutorial.emplace_back(panel);
    if (engine::UIGroup* group = canvasGroup.Get()) {
        group->alpha = 0;
        group->blocksTouches = true;
        // Touches reach a panel only through every group above it, so the screen stays open to
        // them and its alpha alone hides it; each panel's own group decides what takes them.
        group->interactable = true;
    }
}

void DisplayTutorialManager::ShowDisplayTutorial(DisplayTutorial* tutorialShow) {
    if (tutorialShow == nullptr) return;
    panels::SetAlpha(canvasGroup.Get(), 1);
    ads::ShowBanner();
    sound::PlaySFX(aCShowDisplay);
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::Tutorial);
    tutorialShow->ShowDisplayTutorial();
}

void DisplayTutorialManager::HideDisplayTutorial() {
    panels::SetAlpha(canvasGroup.Get(), 0);
    ads::HideBanner();
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::Playing);
}

SILKLINE_COMPONENT(DisplayTutorialManager) {
    SILKLINE_RUNTIME(listTutorial);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_FIELD(aCShowDisplay);
    SILKLINE_METHOD(HideDisplayTutorial);
}

}  // namespace silkline
