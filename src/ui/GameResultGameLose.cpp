/*
 * Shows the lives on the lose panel and passes its buttons on. The text is written twice, first at
 * once and then by a routine after a short wait, so the player sees the count drop. Home and
 * restart go through the shared ui helpers, while play asks the level manager for the checkpoint.
 */
#include "ui/GameResultGameLose.hpp"

#include "core/Panels.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/ResultButtons.hpp"
#include "ui/ScreenText.hpp"

namespace silkline {

void GameResultGameLose::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    Hide();
}

void GameResultGameLose::Hide() {
    panels::Hide(canvasGroup);
}

void GameResultGameLose::ShowDisplayGameLose(std::int32_t life) {
    panels::Show(canvasGroup);
    // With life 2 this reads "X 3" and the routine later writes " X 2". The sum is done in 64 bits
    // so the largest life cannot overflow.
    if (auto* t = textLife.Get()) t->text = "X " + ui::Decimal(std::int64_t{life} + 1);
    StartRoutine(ShowLifeCurret(life));
}

engine::Routine GameResultGameLose::ShowLifeCurret(std::int32_t life) {
    co_await engine::WaitSeconds{0.5f};
    // The handle is asked again after the wait, as the text may be gone by then.
    if (auto* t = textLife.Get()) t->text = " X " + ui::Decimal(life);
}

void GameResultGameLose::EventButtonHome() {
    ui::GoToMainMenu();
}
void GameResultGameLose::EventButtonResetLevel() {
    ui::ReloadThisLevel();
}

void GameResultGameLose::EventButtonPlay() {
    if (GameLevelManager* level = GameLevelManager::instance.Get()) level->LoadCheckPoint();
}

SILKLINE_COMPONENT(GameResultGameLose) {
    SILKLINE_FIELD(textLife);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(ShowDisplayGameLose);
    SILKLINE_METHOD(EventButtonHome);
    SILKLINE_METHOD(EventButtonResetLevel);
    SILKLINE_METHOD(EventButtonPlay);
}

}  // namespace silkline
