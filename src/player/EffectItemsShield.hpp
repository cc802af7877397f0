#pragma once
// The shield around the hero: its look while it runs and its timer. The cancelling of the next hit
// is done by the hero's attributes.

#include "core/BehaviourSample.hpp"

namespace silkline {

class EffectItemsShield final : public BehaviourSample {
public:
    bool isEffect = false;
    float timeEffect = 0;
    float timeEffectCurrent = 0;

    void StartEffectItemsShield(float time);

protected:
    void OnActivate() override { isEffect = true; }
    void OnDeactivate() override { isEffect = false; }
    void OnPhysicsStep() override;
};

}  // namespace silkline
