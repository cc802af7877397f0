#include "ui/DisplayStorylineManager.hpp"

#include "core/Ads.hpp"
#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "game/Sound.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayStoryline.hpp"

namespace silkline {

void DisplayStorylineManager::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    listStoryline.clear();
    for (DisplayStoryline* panel : Object().GetComponentsInChildren<DisplayStoryline>(true))
        listStoryline.emplace_back(panel);
    if (engine::UIGroup* group = canvasGroup.Get()) {
        group->alpha = 0;
        group->blocksTouches = true;
        // Touches reach a panel only through every group above it, so the screen stays open to
        // them and its alpha alone hides it; each panel's own group decides what takes them.
        group->interactable = true;
    }
}

void DisplayStorylineManager::ShowDisplayStoryline(DisplayStoryline* storylineShow) {
    if (storylineShow == nullptr) return;
    panels::SetAlpha(canvasGroup.Get(), 1);
    ads::ShowBanner();
    sound::PlaySFX(aCShowDisplay);
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::Storyline);
    storylineShow->ShowDisplayStoryline();
}

void DisplayStorylineManager::HideDisplayStoryline() {
    panels::SetAlpha(canvasGroup.Get(), 0);
    ads::HideBanner();
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::Playing);
}

SILKLINE_COMPONENT(DisplayStorylineManager) {
    SILKLINE_RUNTIME(listStoryline);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_FIELD(aCShowDisplay);
    SILKLINE_METHOD(HideDisplayStoryline);
}

}  // namespace silkline
