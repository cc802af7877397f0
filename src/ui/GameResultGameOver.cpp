#include "ui/GameResultGameOver.hpp"

#include "platform/scene/Registry.hpp"
#include "ui/ResultButtons.hpp"
#include "ui/UiPanels.hpp"

namespace silkline {

void GameResultGameOver::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    Hide();
}

void GameResultGameOver::Hide() {
    ui::HidePanel(canvasGroup);
}

void GameResultGameOver::ShowDisplayGameOver() {
    ui::ShowPanel(canvasGroup);
    if (auto* t = textPoint.Get()) t->text = "0";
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

SILKLINE_COMPONENT(GameResultGameOver,
                   t.Base<BehaviourSample>()
                       .Field("textPoint", &GameResultGameOver::textPoint)
                       .Field("objButtonNextLevel", &GameResultGameOver::objButtonNextLevel)
                       .Runtime("canvasGroup", &GameResultGameOver::canvasGroup)
                       .Method("ShowDisplayGameOver", &GameResultGameOver::ShowDisplayGameOver)
                       .Method("EventButtonNextLevel", &GameResultGameOver::EventButtonNextLevel)
                       .Method("EventButtonHome", &GameResultGameOver::EventButtonHome)
                       .Method("EventButtonResetLevel", &GameResultGameOver::EventButtonResetLevel))

}  // namespace silkline
