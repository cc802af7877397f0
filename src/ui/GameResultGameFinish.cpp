#include "ui/GameResultGameFinish.hpp"

#include <cmath>

#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/ResultButtons.hpp"
#include "ui/ScreenText.hpp"

namespace silkline {

namespace {

std::string WholePart(float value) {
    return ui::Decimal(static_cast<std::int64_t>(std::trunc(value)));
}

}  // namespace

void GameResultGameFinish::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    Hide();
}

void GameResultGameFinish::Hide() {
    panels::Hide(canvasGroup);
}

void GameResultGameFinish::ShowDisplayGameFinish(std::int32_t point, std::int32_t star) {
    panels::Show(canvasGroup);
    if (auto* button = objButtonNextLevel.Get()) button->SetActive(ui::IsNextLevelUnlocked());
    if (auto* t = textPoint.Get()) t->text = "0";
    isEffect = true;
    pointCurrent = 0;
    pointMax = static_cast<float>(point);
    if (auto* t = textCoin.Get()) {
        const GameManager* gm = GameManager::instance.Get();
        t->text = ui::Decimal(gm != nullptr ? gm->GetGold() : 0);
    }
    if (star < 0 || star > 3) return;  // an unknown count leaves the pictures as they were
    engine::UIImage* stars[] = {imageStar_1.Get(), imageStar_2.Get(), imageStar_3.Get()};
    for (int i = 0; i < 3; ++i) {
        if (stars[i] != nullptr) stars[i]->sprite = i < star ? spriteStarLight : spriteStarDask;
    }
}

void GameResultGameFinish::OnPhysicsStep() {
    if (!isEffect || GameManager::gameStatus != GameStatus::Result) return;
    pointCurrent += engine::Runtime::Get().time.fixedDeltaTime * speedEffect * 100.0f;
    if (auto* t = textPoint.Get()) t->text = WholePart(pointCurrent);
    if (pointCurrent >= pointMax) {
        if (auto* t = textPoint.Get()) t->text = WholePart(pointMax);
        isEffect = false;
    }
}

void GameResultGameFinish::EventButtonHome() {
    ui::GoToMainMenu();
}
void GameResultGameFinish::EventButtonResetLevel() {
    ui::ReloadThisLevel();
}
void GameResultGameFinish::EventButtonNextLevel() {
    ui::LoadNextLevel();
}

SILKLINE_COMPONENT(GameResultGameFinish) {
    SILKLINE_FIELD(speedEffect);
    SILKLINE_FIELD(textPoint);
    SILKLINE_FIELD(textCoin);
    SILKLINE_FIELD(imageStar_1);
    SILKLINE_FIELD(imageStar_2);
    SILKLINE_FIELD(imageStar_3);
    SILKLINE_FIELD(spriteStarLight);
    SILKLINE_FIELD(spriteStarDask);
    SILKLINE_FIELD(objButtonNextLevel);
    SILKLINE_RUNTIME(isEffect);
    SILKLINE_RUNTIME(pointCurrent);
    SILKLINE_RUNTIME(pointMax);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(EventButtonHome);
    SILKLINE_METHOD(EventButtonResetLevel);
    SILKLINE_METHOD(EventButtonNextLevel);
}

}  // namespace silkline
