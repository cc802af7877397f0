#pragma once
// A stair that tips under the hero's weight and levels itself again once he leaves it. It needs a
// dynamic RigidBody (gravity scale 0) on its object: while the hero stands on it, the physics
// world turns it about its centre, which stays pinned where the level put it; once he is off it
// turns back to level by speedRotation degrees per second.

#include "platform/base/Math.hpp"
#include "platform/physics/RigidBody.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class TrapStairsBalance final : public TrapManager {
public:
    float speedRotation = 0;
    bool isMove = false;

    // How far the stair's hinge lets it tip either way, in degrees.
    static constexpr float kTiltMax = 30;

    void OnCollisionBelowEnter(engine::GameObject* objCollision, float damage) override;
    void OnCollisionBelowExit(engine::GameObject* objCollision, float damage) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;

private:
    engine::Handle<engine::RigidBody> body_;
    engine::Vec3 pivot_{};
};

}  // namespace silkline
