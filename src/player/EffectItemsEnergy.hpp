#pragma once
// The energy aura: while it runs it hurts every ordinary enemy it overlaps, in every physics step
// of contact; bosses are immune.

#include "core/BehaviourSample.hpp"

namespace silkline {

class EffectItemsEnergy final : public BehaviourSample {
public:
    float damageAttack = 5;
    bool isEffect = false;
    float timeEffect = 0;
    float timeEffectCurrent = 0;

    void StartEffectItemsEnergy(float time);

protected:
    void OnActivate() override { isEffect = true; }
    void OnDeactivate() override { isEffect = false; }
    void OnPhysicsStep() override;
    void OnOverlapStay(engine::Collider& other) override;
};

}  // namespace silkline
