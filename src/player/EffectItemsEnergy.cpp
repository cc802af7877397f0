/*
 * Runs a timed damaging aura. Starting sets the duration and redraws the look, but the count moves
 * only once activation has set isEffect, and only during play. Overlap callbacks deal the damage
 * apart from the timer. When the time is used up the component does not switch itself off: it asks
 * PlayerProperty, reached through PlayerManager, to stop it.
 */
#include "player/EffectItemsEnergy.hpp"

#include "core/IObjectDamage.hpp"
#include "core/LayerManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/EffectTimer.hpp"
#include "player/HeroPhysics.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline {

void EffectItemsEnergy::StartEffectItemsEnergy(float time) {
    hero::StartEffectTimer(time, timeEffect, timeEffectCurrent);
    hero::ShowEffectTimeLeft(Object(), timeEffect, timeEffectCurrent);
}

void EffectItemsEnergy::OnPhysicsStep() {
    BehaviourSample::OnPhysicsStep();
    if (!hero::StepEffectTimer(isEffect, timeEffect, timeEffectCurrent)) {
        if (isEffect) hero::ShowEffectTimeLeft(Object(), timeEffect, timeEffectCurrent);
        return;
    }
    // StepEffectTimer stays true in later steps of play until isEffect is cleared, so the request
    // is repeated if the manager or the property could not be reached this time.
    if (PlayerManager* pm = PlayerManager::instance.Get()) {
        if (PlayerProperty* property = pm->playerProperty.Get().Get()) property->StopEffectItemsEnergy();
    }
}

void EffectItemsEnergy::OnOverlapStay(engine::Collider& other) {
    engine::GameObject* o = hero::ObjectOf(other);
    if (o == nullptr) return;
    // Bosses are immune to the aura.
    if (o->layer != layers::Enemy() || o->CompareTag("Boss")) return;
    // The full damageAttack goes out per call and is not scaled by the step length: with 5, ten
    // steps of contact pass on 50.
    if (auto* target = o->GetComponent<IObjectDamage>())
        target->ObjectDamage(&Object(), damageAttack, {0, 0}, 100);
}

SILKLINE_COMPONENT(EffectItemsEnergy) {
    SILKLINE_FIELD(damageAttack);
    SILKLINE_RUNTIME(isEffect);
    SILKLINE_RUNTIME(timeEffect);
    SILKLINE_RUNTIME(timeEffectCurrent);
    SILKLINE_METHOD(StartEffectItemsEnergy);
}

}  // namespace silkline
