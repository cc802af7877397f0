/*
 * Shows the game-over panel and passes its three buttons to the shared ui helpers. Nothing is
 * animated: a single call sets the panel up, and it then waits for a button.
 */
#include "ui/GameResultGameOver.hpp"

#include "core/Panels.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/ResultButtons.hpp"

namespace silkline {

void GameResultGameOver::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    Hide();
}

void GameResultGameOver::Hide() {
    panels::Hide(canvasGroup);
}

void GameResultGameOver::ShowDisplayGameOver() {
    panels::Show(canvasGroup);
    // The points always read zero here, whatever was scored.
    if (auto* t = textPoint.Get()) t->text = "0";
    // Checked at each showing, so the button follows whether the next level is open at that
    // moment.
    if (auto* button = objButtonNextLevel.Get()) button->SetActive(ui::IsNextLevelUnlocked());
}

void GameResultGameOver::EventButtonNextLevel() {
    ui::LoadNextLevel();
}
void GameResultGameOver::EventButtonHome() {
    ui::GoToMainMenu();
}
void GameResultGameOver::EventButtonResetLevel() {
    ui::ReloadThisLevel();
}

SILKLINE_COMPONENT(GameResultGameOver) {
    SILKLINE_FIELD(textPoint);
    SILKLINE_FIELD(objButtonNextLevel);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(ShowDisplayGameOver);
    SILKLINE_METHOD(EventButtonNextLevel);
    SILKLINE_METHOD(EventButtonHome);
    SILKLINE_METHOD(EventButtonResetLevel);
}

}  // namespace silkline
