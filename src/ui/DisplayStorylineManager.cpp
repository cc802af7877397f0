/*
 * Runs the story screen around the panels: it raises the screen, the banner and the sound, sets
 * the game status, and then lets the given panel show itself. The panel's close comes back to
 * HideDisplayStoryline, which either resumes play or goes on to the results. Which of the two
 * happens depends on isGameFinishAfterStoryline, set together with the points and stars before the
 * closing story opens.
 */
#include "ui/DisplayStorylineManager.hpp"

#include "core/Ads.hpp"
#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "game/Sound.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayGameResult.hpp"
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
    // Leaves before the status changes: with no panel there would be no close to bring play back.
    if (storylineShow == nullptr) return;
    panels::SetAlpha(canvasGroup.Get(), 1);
    ads::ShowBanner();
    sound::PlaySFX(aCShowDisplay);
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::Storyline);
    storylineShow->ShowDisplayStoryline();
}

void DisplayStorylineManager::ShowDisplayStorylineBeforeGameFinish(DisplayStoryline* storylineShow,
                                                                   std::int32_t point, std::int32_t star) {
    // Stored before anything is shown, because HideDisplayStoryline takes no arguments and reads
    // these fields.
    isGameFinishAfterStoryline = true;
    pointGameFinish = point;
    starGameFinish = star;
    if (storylineShow != nullptr) {
        ShowDisplayStoryline(storylineShow);
    } else {
        // Without a panel there is no tap to wait for, so the closing step runs at once and the
        // level still reaches its results.
        HideDisplayStoryline();
    }
}

void DisplayStorylineManager::HideDisplayStoryline() {
    panels::SetAlpha(canvasGroup.Get(), 0);
    ads::HideBanner();
    GameManager* gm = GameManager::instance.Get();
    if (!isGameFinishAfterStoryline) {
        if (gm != nullptr) gm->ChangeGameStatus(GameStatus::Playing);
        return;
    }
    // The level is over: the results follow the story, and play never comes back in between.
    isGameFinishAfterStoryline = false;
    // The finish panel counts its points and pops its stars only in status Result. The status is
    // set even when the hub or the result screen is missing.
    if (gm != nullptr) gm->ChangeGameStatus(GameStatus::Result);
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    DisplayGameResult* result = hub != nullptr ? hub->displayGameResult.Get().Get() : nullptr;
    if (result != nullptr) result->ShowDisplayGameFinish(pointGameFinish, starGameFinish);
    ads::ShowInterstitialAd();
}

SILKLINE_COMPONENT(DisplayStorylineManager) {
    SILKLINE_RUNTIME(listStoryline);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_FIELD(aCShowDisplay);
    SILKLINE_RUNTIME(isGameFinishAfterStoryline);
    SILKLINE_RUNTIME(pointGameFinish);
    SILKLINE_RUNTIME(starGameFinish);
    SILKLINE_METHOD(HideDisplayStoryline);
}

}  // namespace silkline
