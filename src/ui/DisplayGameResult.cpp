/*
 * Shows the outcome of an attempt in two layers: an outer group, which comes and goes with the
 * banner ad, and inside it the finish, lose or game-over panel. Each public show call opens the
 * outer layer and then its own panel, and each public hide call closes both.
 */
#include "ui/DisplayGameResult.hpp"

#include "core/Ads.hpp"
#include "core/Panels.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/GameResultGameFinish.hpp"
#include "ui/GameResultGameLose.hpp"
#include "ui/GameResultGameOver.hpp"

namespace silkline {

void DisplayGameResult::OnCreate() {
    gameLose = Object().GetComponentInChildren<GameResultGameLose>(true);
    gameFinish = Object().GetComponentInChildren<GameResultGameFinish>(true);
    gameOver = Object().GetComponentInChildren<GameResultGameOver>(true);
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    // Comes last because it works on the canvasGroup found just above.
    Hide();
}

void DisplayGameResult::Show() {
    panels::Show(canvasGroup);
    ads::ShowBanner();
}

void DisplayGameResult::Hide() {
    panels::Hide(canvasGroup);
    ads::HideBanner();
}

// The outer layer opens even when the finish panel is missing. The other two panels are not
// touched, so an outcome shown earlier is closed by its own hide call.
void DisplayGameResult::ShowDisplayGameFinish(std::int32_t point, std::int32_t star) {
    Show();
    if (auto* p = gameFinish.Get()) p->ShowDisplayGameFinish(point, star);
}

void DisplayGameResult::ShowDisplayGameLose(std::int32_t life) {
    Show();
    if (auto* p = gameLose.Get()) p->ShowDisplayGameLose(life);
}

void DisplayGameResult::ShowDisplayGameOver() {
    Show();
    if (auto* p = gameOver.Get()) p->ShowDisplayGameOver();
}

void DisplayGameResult::HideDisplayGameFinish() {
    Hide();
    if (auto* p = gameFinish.Get()) p->Hide();
}

// The lose panel is hidden along with the outer group; left alone, it could turn up again inside
// the group at the next outcome.
void DisplayGameResult::HideDisplayGamLose() {
    Hide();
    if (auto* p = gameLose.Get()) p->Hide();
}

void DisplayGameResult::HideDisplayGamOver() {
    Hide();
    if (auto* p = gameOver.Get()) p->Hide();
}

SILKLINE_COMPONENT(DisplayGameResult) {
    SILKLINE_RUNTIME(gameLose);
    SILKLINE_RUNTIME(gameFinish);
    SILKLINE_RUNTIME(gameOver);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(ShowDisplayGameOver);
    SILKLINE_METHOD(ShowDisplayGameLose);
    SILKLINE_METHOD(HideDisplayGameFinish);
    SILKLINE_METHOD(HideDisplayGamLose);
    SILKLINE_METHOD(HideDisplayGamOver);
}

}  // namespace silkline
