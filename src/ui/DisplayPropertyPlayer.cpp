#include "ui/DisplayPropertyPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayGamePause.hpp"
#include "ui/DisplayShop.hpp"
#include "ui/ScreenText.hpp"

namespace silkline {

void DisplayPropertyPlayer::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    OffDisplayPropertyPlayer();
}

void DisplayPropertyPlayer::OnDisplayPropertyPlayer() {
    panels::Show(canvasGroup);
}
void DisplayPropertyPlayer::OffDisplayPropertyPlayer() {
    panels::Hide(canvasGroup);
}

void DisplayPropertyPlayer::ShowGold(std::int32_t number) {
    if (auto* t = textGold.Get()) t->text = ui::Decimal(number);
}
void DisplayPropertyPlayer::ShowPoint(std::int32_t point) {
    if (auto* t = textPoint.Get()) t->text = ui::Decimal(point);
}
void DisplayPropertyPlayer::ShowLife(std::int32_t life) {
    if (auto* t = textLife.Get()) t->text = ui::Decimal(life);
}

void DisplayPropertyPlayer::ShowHP(float _hpFist, float _hpCurrent, float _hpMax) {
    isEffectHealth = true;
    hpMax = _hpMax;
    hpCurrent = std::clamp(_hpCurrent, 0.0f, std::max(_hpMax, 0.0f));
    hpFirstEffect = _hpFist;
    // A new life (from nothing to full health) shows the bar full at once: gliding up from empty
    // at every start and respawn read as a hero starting hurt.
    if (_hpFist <= 0 && _hpMax > 0 && hpCurrent >= _hpMax) {
        hpFirstEffect = hpCurrent;
        if (auto* bar = imageHP.Get()) bar->fillAmount = 1;
    }
}

void DisplayPropertyPlayer::OnPhysicsStep() {
    if (!isEffectHealth) return;
    if (hpCurrent == hpFirstEffect || !(hpMax > 0)) {
        if (!(hpMax > 0)) {
            if (auto* bar = imageHP.Get()) bar->fillAmount = 0;
        }
        isEffectHealth = false;
        return;
    }
    const float from = std::clamp(hpFirstEffect / hpMax, 0.0f, 1.0f);
    const float to = std::clamp(hpCurrent / hpMax, 0.0f, 1.0f);
    const float maxDelta = speedEffectHp * engine::Runtime::Get().time.fixedDeltaTime;
    float fill = to;
    if (std::fabs(to - from) > maxDelta) fill = from + (to > from ? maxDelta : -maxDelta);
    if (auto* bar = imageHP.Get()) bar->fillAmount = fill;
    // Landing on the target ends the glide exactly, whatever the rounding of fill × hpMax.
    hpFirstEffect = fill == to ? hpCurrent : fill * hpMax;
}

void DisplayPropertyPlayer::GamePause() {
    // Only play pauses: behind a story or tutorial panel, or while a health pack flies to its
    // hostage, the level already waits, and resuming from a pause would start it under the panel.
    if (GameManager::gameStatus != GameStatus::Playing) return;
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    if (hub == nullptr || hub->displayGamePause.Get().IsEmpty()) return;
    hub->displayGamePause.Get()->GamePause();
}

void DisplayPropertyPlayer::ShopGame() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    if (hub == nullptr || hub->displayShop.Get().IsEmpty()) return;
    hub->displayShop.Get()->OnDisplayShopGame();
}

SILKLINE_COMPONENT(DisplayPropertyPlayer) {
    SILKLINE_FIELD(textLife);
    SILKLINE_FIELD(imageHP);
    SILKLINE_FIELD(speedEffectHp);
    SILKLINE_FIELD(textGold);
    SILKLINE_FIELD(textPoint);
    SILKLINE_RUNTIME(isEffectHealth);
    SILKLINE_RUNTIME(hpMax);
    SILKLINE_RUNTIME(hpCurrent);
    SILKLINE_RUNTIME(hpFirstEffect);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(OnDisplayPropertyPlayer);
    SILKLINE_METHOD(OffDisplayPropertyPlayer);
    SILKLINE_METHOD(ShowGold);
    SILKLINE_METHOD(ShowPoint);
    SILKLINE_METHOD(ShowLife);
    SILKLINE_METHOD(GamePause);
    SILKLINE_METHOD(ShopGame);
}

}  // namespace silkline
