#include "ui/GameResultGameFinish.hpp"

#include <cmath>

#include "game/GameManager.hpp"
#include "platform/scene/Registry.hpp"
#include "platform/object/Runtime.hpp"
#include "ui/ResultButtons.hpp"
#include "ui/UiPanels.hpp"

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
    ui::HidePanel(canvasGroup);
}

void GameResultGameFinish::ShowDisplayGameFinish(std::int32_t point, std::int32_t star) {
    ui::ShowPanel(canvasGroup);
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

SILKLINE_COMPONENT(GameResultGameFinish,
                   t.Base<BehaviourSample>()
                       .Field("speedEffect", &GameResultGameFinish::speedEffect)
                       .Field("textPoint", &GameResultGameFinish::textPoint)
                       .Field("textCoin", &GameResultGameFinish::textCoin)
                       .Field("imageStar_1", &GameResultGameFinish::imageStar_1)
                       .Field("imageStar_2", &GameResultGameFinish::imageStar_2)
                       .Field("imageStar_3", &GameResultGameFinish::imageStar_3)
                       .Field("spriteStarLight", &GameResultGameFinish::spriteStarLight)
                       .Field("spriteStarDask", &GameResultGameFinish::spriteStarDask)
                       .Field("objButtonNextLevel", &GameResultGameFinish::objButtonNextLevel)
                       .Runtime("isEffect", &GameResultGameFinish::isEffect)
                       .Runtime("pointCurrent", &GameResultGameFinish::pointCurrent)
                       .Runtime("pointMax", &GameResultGameFinish::pointMax)
                       .Runtime("canvasGroup", &GameResultGameFinish::canvasGroup)
                       .Method("EventButtonHome", &GameResultGameFinish::EventButtonHome)
                       .Method("EventButtonResetLevel", &GameResultGameFinish::EventButtonResetLevel)
                       .Method("EventButtonNextLevel", &GameResultGameFinish::EventButtonNextLevel))

}  // namespace silkline
