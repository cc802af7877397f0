/*
 * Keeps the hero's health, its speed and jump multipliers and its power-up objects in step with
 * the shared PlayerManager state. Hits and healing pass through LossHp and PlussHp, which ignore a
 * hero already in the Died state; the hit that empties the health also ends the three effects.
 * Rate changes are kept per source in a list, and the current multiplier is recomputed from that
 * list at each start or stop. The shield works through a subscription to the damage event, whose
 * id must be given back before this component goes.
 */
#include "player/PlayerProperty.hpp"

#include <algorithm>

#include "core/Hud.hpp"
#include "core/LayerManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/EffectItemsEnergy.hpp"
#include "player/EffectItemsMagnet.hpp"
#include "player/EffectItemsShield.hpp"
#include "player/PlayerAction.hpp"
#include "player/PlayerManager.hpp"
#include "player/RateModifiers.hpp"

namespace silkline {

namespace {

// With no PlayerManager the hero reads as Idle, so the Died checks in LossHp and PlussHp let the
// call through.
PlayerState CurrentState() {
    if (PlayerManager* pm = PlayerManager::instance.Get()) return pm->playerState;
    return PlayerState::Idle;
}

void SetState(PlayerState state) {
    if (PlayerManager* pm = PlayerManager::instance.Get()) pm->playerState = state;
}

// Several sources of the same kind: a full stop anywhere wins, otherwise their offsets average.
void StartRate(PlayerProperty::RateList& list, float& current, engine::GameObject* objCall, float rate,
               const char* refusal) {
    // Refused before anything is stored, so an earlier valid offset from the same source stays in
    // force.
    if (!IsValidRateOffset(rate)) {
        engine::LogError(refusal);
        return;
    }
    // Keyed by the calling object: a second start from the same source replaces its offset instead
    // of counting twice. Offsets -0.5 and 0.25 from two sources average to -0.125, a rate of
    // 0.875.
    StoreModifier(list, engine::Handle<engine::GameObject>(objCall), rate);
    current = RateFromModifiers(list);
}

// After a source stops the rest combine as at a start, so whichever source stops last, the rate
// read is the one the remaining sources would set together.
void StopRate(PlayerProperty::RateList& list, float& current, engine::GameObject* objCall) {
    // Sources that died in the meantime no longer slow the hero.
    std::erase_if(list, [](const auto& entry) { return entry.first.IsEmpty(); });
    RemoveModifier(list, engine::Handle<engine::GameObject>(objCall));
    // Once the last source is gone the list is empty and the rate returns to 1.
    current = RateFromModifiers(list);
}

}  // namespace

void PlayerProperty::OnCreate() {
    animator = Object().GetComponent<engine::Animator>();
}

// The shield's callback captures this, so a subscription left behind would call into a removed
// component.
void PlayerProperty::OnRemoved() {
    if (shieldSubscription_ != 0) {
        PlayerAction::eventPlayerUndergoDamage.Unsubscribe(shieldSubscription_);
        shieldSubscription_ = 0;
    }
}

// A negative layer is ignored and the object keeps the one it has.
void PlayerProperty::SetCharacterLayer(int layer) {
    if (layer >= 0) Object().layer = layer;
}

// Leaves playerState alone: while that still says Died, LossHp and PlussHp keep returning early,
// whatever the health is.
void PlayerProperty::ResetPlayer() {
    rateSpeedCurrent = 1;
    hpCurrent = Hp;
    // Cleared together with the rate; a leftover offset would otherwise be averaged in at the next
    // start.
    listChangeRateSpeed.clear();
    rateJumpCurrent = 1;
    listChangeRateJump.clear();
    hud::ShowHP(0, Hp, Hp);
    SetCharacterLayer(layers::Player());
    if (engine::Animator* a = animator.Get()) a->SetBool("isDied", false);
    sound::PlaySFX(aCResetPlayer);
}

// With a forceJump of (100, 340), a jump rate of 0.5 and a right vector whose x is -1, the result
// is (-50, 170).
engine::Vec2 PlayerProperty::ForceJumpCurrent() const {
    const float r = GetTransform().Right().x;
    return {forceJump.x * rateJumpCurrent * r, forceJump.y * rateJumpCurrent};
}

void PlayerProperty::LossHp(float damage) {
    if (CurrentState() == PlayerState::Died) return;
    hud::ShowHP(hpCurrent, hpCurrent - damage, Hp);
    hpCurrent -= damage;
    // Exactly 0 counts as death: 30 health less 30 damage goes on to the death steps below, while
    // 30 less 20 only plays the hurt sound.
    if (hpCurrent > 0) {
        sound::PlaySFX(aCLossHp);
        return;
    }
    PlayerManager::eventPlayerDie.Raise();
    SetState(PlayerState::Died);
    // The hero stays on this layer until ResetPlayer puts it back on the player layer.
    SetCharacterLayer(layers::PlayerUndying());
    if (engine::Animator* a = animator.Get()) a->SetBool("isDied", true);
    StopEffectShield();
    StopEffectItemsMagnet();
    StopEffectItemsEnergy();
    sound::PlaySFX(aCDie);
}

void PlayerProperty::PlussHp(float hpPluss) {
    if (CurrentState() == PlayerState::Died || hpCurrent >= Hp) return;
    hud::ShowHP(hpCurrent, hpCurrent + hpPluss, Hp);
    // Healing stops at Hp: 90 plus 25 with an Hp of 100 leaves 100.
    hpCurrent = std::min(Hp, hpCurrent + hpPluss);
}

void PlayerProperty::StartChangeRateSpeedMove(engine::GameObject* objCall, float rateSpeed) {
    StartRate(listChangeRateSpeed, rateSpeedCurrent, objCall, rateSpeed, "rate Speed phai nho hon 2");
}

void PlayerProperty::StopChangeRateSpeedMove(engine::GameObject* objCall) {
    StopRate(listChangeRateSpeed, rateSpeedCurrent, objCall);
}

void PlayerProperty::StartChangeRateSpeedJump(engine::GameObject* objCall, float rateJump) {
    StartRate(listChangeRateJump, rateJumpCurrent, objCall, rateJump, "rate Jump phai nho hon 2");
}

void PlayerProperty::StopChangeRateJump(engine::GameObject* objCall) {
    StopRate(listChangeRateJump, rateJumpCurrent, objCall);
}

void PlayerProperty::StartEffectShield(float timeEffect) {
    if (engine::GameObject* shield = objItemsShield.Get()) {
        shield->SetActive(true);
        if (auto* effect = shield->GetComponent<EffectItemsShield>())
            effect->StartEffectItemsShield(timeEffect);
    }
    // Subscribes only while no id is held, so a second shield taken during the first passes on its
    // new time but adds no second callback.
    if (shieldSubscription_ == 0) {
        shieldSubscription_ = PlayerAction::eventPlayerUndergoDamage.Subscribe(
            this, [this](engine::GameObject*& objDamage, float& damage) {
                // The handle is a local made from the event's object pointer, while damage is
                // passed on by reference so that the handler can change the event's own value.
                engine::Handle<engine::GameObject> dealer(objDamage);
                PlayerAction_eventPlayerUndergoDamage(dealer, damage);
            });
    }
}

void PlayerProperty::PlayerAction_eventPlayerUndergoDamage(engine::Handle<engine::GameObject>& /*objDamage*/,
                                                           float& damage) {
    // Written through the reference, so the hit itself becomes 0; the shield is then spent on this
    // one hit, however large it was.
    damage = 0;
    StopEffectShield();
}

void PlayerProperty::StopEffectShield() {
    engine::GameObject* shield = objItemsShield.Get();
    // A rig without a shield object must not keep cancelling hits for ever.
    if (shield != nullptr) {
        if (!shield->ActiveSelf()) return;
        shield->SetActive(false);
    }
    if (shieldSubscription_ != 0) {
        PlayerAction::eventPlayerUndergoDamage.Unsubscribe(shieldSubscription_);
        shieldSubscription_ = 0;
    }
}

// Without an energy object the call does nothing. The object is switched on before its effect is
// started with the time.
void PlayerProperty::StartEffectItemsEnergy(float timeEffect) {
    engine::GameObject* energy = objItemsEnergy.Get();
    if (energy == nullptr) return;
    energy->SetActive(true);
    if (auto* effect = energy->GetComponent<EffectItemsEnergy>()) effect->StartEffectItemsEnergy(timeEffect);
}

void PlayerProperty::StopEffectItemsEnergy() {
    engine::GameObject* energy = objItemsEnergy.Get();
    if (energy != nullptr && energy->ActiveSelf()) energy->SetActive(false);
}

// Same order as for the energy effect, with the radius handed on as well.
void PlayerProperty::StartEffectItemsMagnet(float timeEffect, float radius) {
    engine::GameObject* magnet = objItemsMagnet.Get();
    if (magnet == nullptr) return;
    magnet->SetActive(true);
    if (auto* effect = magnet->GetComponent<EffectItemsMagnet>())
        effect->StartEffectItemsMagnet(timeEffect, radius);
}

void PlayerProperty::StopEffectItemsMagnet() {
    engine::GameObject* magnet = objItemsMagnet.Get();
    if (magnet != nullptr && magnet->ActiveSelf()) magnet->SetActive(false);
}

// Writes a log line and changes nothing on the hero.
void PlayerProperty::ChangSizePlayer() {
    engine::LogInfo("physical van con 1 cai");
}

// The members under SILKLINE_RUNTIME are the ones this class writes itself during play; those
// under SILKLINE_FIELD it never assigns.
SILKLINE_COMPONENT(PlayerProperty) {
    SILKLINE_FIELD(Hp);
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(forceJump);
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(damageCollisionForward);
    SILKLINE_FIELD(damageCollisionUpper);
    SILKLINE_FIELD(damageCollisionBelow);
    SILKLINE_FIELD(damageBullet);
    SILKLINE_RUNTIME(hpCurrent);
    SILKLINE_FIELD(objItemsShield);
    SILKLINE_FIELD(objItemsEnergy);
    SILKLINE_FIELD(objItemsMagnet);
    SILKLINE_FIELD(aCResetPlayer);
    SILKLINE_FIELD(aCLossHp);
    SILKLINE_FIELD(aCDie);
    SILKLINE_RUNTIME(rateSpeedCurrent);
    SILKLINE_RUNTIME(listChangeRateSpeed);
    SILKLINE_RUNTIME(rateJumpCurrent);
    SILKLINE_RUNTIME(listChangeRateJump);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(ResetPlayer);
    SILKLINE_METHOD(LossHp);
    SILKLINE_METHOD(PlussHp);
    SILKLINE_METHOD(StartEffectShield);
    SILKLINE_METHOD(StopEffectShield);
    SILKLINE_METHOD(StartEffectItemsEnergy);
    SILKLINE_METHOD(StopEffectItemsEnergy);
    SILKLINE_METHOD(StopEffectItemsMagnet);
    SILKLINE_METHOD(ChangSizePlayer);
}

}  // namespace silkline
