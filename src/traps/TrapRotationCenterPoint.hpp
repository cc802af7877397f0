#pragma once
// A spinning blade or wheel: it turns about its centre during play, and while it overlaps the
// hero it hurts him every physics step and drags him in towards the hub.

#include "traps/TrapManager.hpp"

namespace silkline {

class TrapRotationCenterPoint final : public TrapManager {
public:
    // Degrees per second, counter-clockwise; negative turns the other way.
    float speedRotation = 50;
    float damageColision = 0;
    float forcePushOut = 0;

protected:
    void OnPhysicsStep() override;
    void OnOverlapStay(engine::Collider& other) override;
};

}  // namespace silkline
