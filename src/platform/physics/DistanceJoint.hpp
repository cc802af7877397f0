#pragma once
// Keeps its object's rigid body at a fixed distance from another body (a rope or a rod). It needs
// a rigid body on its own object; with no connected body it holds on to the connected anchor as a
// fixed point in the world.

#include "platform/base/Math.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"

class b2Joint;

namespace engine {

class PhysicsWorld;

class DistanceJoint final : public Component {
public:
    Handle<RigidBody> connectedBody;
    float distance = 1;
    EnabledSwitch enabled{*this};
    // Where the joint holds on, in the local units of each body's object (the world, without one).
    Vec2 anchor;
    Vec2 connectedAnchor;
    // A rope: only the largest distance is kept, the bodies may come closer.
    bool maxDistanceOnly = false;

    // Hangs the joint on another body now (none: the connected anchor in the world).
    void Connect(RigidBody* body);
    [[nodiscard]] bool IsConnected() const { return joint_ != nullptr; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class PhysicsWorld;

    b2Joint* joint_ = nullptr;      // owned by the world
    b2Body* anchorBody_ = nullptr;  // a fixed body standing in for the world when nothing is connected
    Handle<RigidBody> builtOwn_;
    Handle<RigidBody> builtConnected_;
    std::uint64_t builtConnectedId_ = 0;
    float builtDistance_ = 0;
    Vec2 builtAnchor_;
    Vec2 builtConnectedAnchor_;
    bool builtMaxOnly_ = false;
    bool registered_ = false;
};

}  // namespace engine
