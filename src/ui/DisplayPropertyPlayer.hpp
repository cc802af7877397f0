#pragma once
// The HUD over the play: lives, gold owned, the attempt's points, the hero's health bar and the
// pause and shop buttons. The health bar glides to a new
// value instead of jumping, so a hit reads as a hit.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {

class DisplayPropertyPlayer final : public BehaviourSample {
public:
    engine::Handle<engine::UIText> textLife;
    engine::Handle<engine::UIImage> imageHP;
    // Fill fraction per second.
    float speedEffectHp = 1.0f;
    engine::Handle<engine::UIText> textGold;
    engine::Handle<engine::UIText> textPoint;
    bool isEffectHealth = false;
    float hpMax = 0;
    float hpCurrent = 0;
    float hpFirstEffect = 0;
    engine::Handle<engine::UIGroup> canvasGroup;

    void OnDisplayPropertyPlayer();
    void OffDisplayPropertyPlayer();
    void ShowGold(std::int32_t number);
    void ShowPoint(std::int32_t point);
    void ShowLife(std::int32_t life);
    // _hpFist is the health shown before the change; the bar moves from it to _hpCurrent.
    void ShowHP(float _hpFist, float _hpCurrent, float _hpMax);
    void GamePause();
    // Opens the level's shop; only during play, so a press that lands as the play ends (a death,
    // the finish) cannot open it over a result screen and resume play on closing.
    void ShopGame();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace silkline
