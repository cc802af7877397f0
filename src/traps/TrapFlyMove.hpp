#pragma once
// Something that drifts between a left and a right limit marker for ever, touching nothing and
// carrying no one: a balloon, a hanging crate, a cart on a wire.

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class TrapFlyMove final : public BehaviourSample {
public:
    float speedMove = 0;
    engine::Handle<engine::GameObject> tfLimitLeft;
    engine::Handle<engine::GameObject> tfLimitRight;
    // The level's value is the way it sets off.
    bool isMoveRight = false;

protected:
    void OnBegin() override;
    void OnPhysicsStep() override;

private:
    bool limitsSet_ = false;
};

}  // namespace silkline
