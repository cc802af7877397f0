/*
 * Shows the lives left during a short wait and then starts play through the ending it shares with
 * the level intro. The panel appears by its alpha alone, 0 from creation and 1 once shown; nothing
 * here lowers it again, as the overlay around it is what gets hidden.
 */
#include "ui/DisplayLoadCheckPoint.hpp"

#include "core/Panels.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayLoadGame.hpp"
#include "ui/ScreenText.hpp"

namespace silkline {

void DisplayLoadCheckPoint::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    panels::LetTouchesThrough(canvasGroup.Get());
    panels::SetAlpha(canvasGroup.Get(), 0);
}

void DisplayLoadCheckPoint::ShowDisplayPlayLevel(std::int32_t lifeCurrent) {
    panels::SetAlpha(canvasGroup.Get(), 1);
    if (auto* text = textLife.Get()) text->text = "X " + ui::Decimal(lifeCurrent);
    StartRoutine(WaitPlayGame(1.0f));
}

engine::Routine DisplayLoadCheckPoint::WaitPlayGame(float timeWait) {
    co_await engine::WaitSeconds{timeWait};
    PlayGame();
}

void DisplayLoadCheckPoint::PlayGame() {
    // Passes its own object so that the overlay can be searched for above it when the hub has
    // none.
    DisplayLoadGame::PlayGameAndHide(Object());
}

SILKLINE_COMPONENT(DisplayLoadCheckPoint) {
    SILKLINE_FIELD(textLife);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(ShowDisplayPlayLevel);
    SILKLINE_METHOD(PlayGame);
}

}  // namespace silkline
