/*
 * Keeps the shield's countdown and look. Starting sets the duration and shows it at once; each
 * physics step of play then advances the count while isEffect is set, and at the end
 * PlayerProperty is asked to stop the shield.
 */
#include "player/EffectItemsShield.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "player/EffectTimer.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline {

void EffectItemsShield::StartEffectItemsShield(float time) {
    hero::StartEffectTimer(time, timeEffect, timeEffectCurrent);
    hero::ShowEffectTimeLeft(Object(), timeEffect, timeEffectCurrent);
}

void EffectItemsShield::OnPhysicsStep() {
    BehaviourSample::OnPhysicsStep();
    if (!hero::StepEffectTimer(isEffect, timeEffect, timeEffectCurrent)) {
        // The remaining time picks the blink: 1.3 s left gives floor(1.3 * 5) = 6, even, so shown;
        // 1.1 s gives 5, so hidden.
        if (isEffect) hero::ShowEffectTimeLeft(Object(), timeEffect, timeEffectCurrent);
        return;
    }
    if (PlayerManager* pm = PlayerManager::instance.Get()) {
        if (PlayerProperty* property = pm->playerProperty.Get().Get()) property->StopEffectShield();
    }
}

SILKLINE_COMPONENT(EffectItemsShield) {
    SILKLINE_RUNTIME(isEffect);
    SILKLINE_RUNTIME(timeEffect);
    SILKLINE_RUNTIME(timeEffectCurrent);
    SILKLINE_METHOD(StartEffectItemsShield);
}

}  // namespace silkline
