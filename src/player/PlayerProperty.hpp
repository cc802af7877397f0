#pragma once
// The hero's numbers: health, running speed, jump force, the damage its body and silk deal, and
// the speed and jump multipliers that hazards impose. It applies hits and healing, runs the death
// sequence, resets the hero for a new life and switches the three power-up effects on and off.

#include <utility>
#include <vector>

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class PlayerProperty final : public BehaviourSample {
public:
    using RateList = std::vector<std::pair<engine::Handle<engine::GameObject>, float>>;

    float Hp = 100;
    float speedMove = 5;
    engine::Vec2 forceJump{0, 340};
    float damageCollision = 0;
    float damageCollisionForward = 0;
    float damageCollisionUpper = 0;
    float damageCollisionBelow = 0;
    float damageBullet = 10;
    float hpCurrent = 0;
    engine::Handle<engine::GameObject> objItemsShield;
    engine::Handle<engine::GameObject> objItemsEnergy;
    engine::Handle<engine::GameObject> objItemsMagnet;
    SoundClipRef aCResetPlayer;
    SoundClipRef aCLossHp;
    SoundClipRef aCDie;
    // Both multipliers stay 0 until the first reset, which always comes before play.
    float rateSpeedCurrent = 0;
    RateList listChangeRateSpeed;
    float rateJumpCurrent = 0;
    RateList listChangeRateJump;
    engine::Handle<engine::Animator> animator;

    // Full health, normal rates, back on the hero's own layer.
    void ResetPlayer();
    [[nodiscard]] float SpeedMoveCurrent() const { return speedMove * rateSpeedCurrent; }
    // The jump force with the jump multiplier, its x along the way the hero faces.
    [[nodiscard]] engine::Vec2 ForceJumpCurrent() const;
    void LossHp(float damage);
    void PlussHp(float hpPluss);

    // rate offsets: -1 a full stop, -0.5 half speed, 0.5 one and a half; anything outside [-1, 2]
    // is refused with a log line.
    void StartChangeRateSpeedMove(engine::GameObject* objCall, float rateSpeed);
    void StopChangeRateSpeedMove(engine::GameObject* objCall);
    void StartChangeRateSpeedJump(engine::GameObject* objCall, float rateJump);
    void StopChangeRateJump(engine::GameObject* objCall);

    void StartEffectShield(float timeEffect);
    void StopEffectShield();
    void StartEffectItemsEnergy(float timeEffect);
    void StopEffectItemsEnergy();
    void StartEffectItemsMagnet(float timeEffect, float radius);
    void StopEffectItemsMagnet();

    void ChangSizePlayer();

    // True while a running shield waits to cancel the next hit.
    [[nodiscard]] bool ShieldSubscribed() const { return shieldSubscription_ != 0; }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    // The shield's claim on the next hit: the damage becomes 0 and the shield goes.
    void PlayerAction_eventPlayerUndergoDamage(engine::Handle<engine::GameObject>& objDamage, float& damage);
    void SetCharacterLayer(int layer);

    std::uint64_t shieldSubscription_ = 0;
};

}  // namespace silkline
