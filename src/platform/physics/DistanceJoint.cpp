/*
 * Ties the joint's life to the current physics world, adding it on activation and taking it out on
 * deactivation, and leaves physics alone while no world exists.
 */
#include "platform/physics/DistanceJoint.hpp"

#include "platform/physics/PhysicsFields.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

void DistanceJoint::Connect(RigidBody* body) {
    // Stored before the rebuild, which is handed the joint itself; an unregistered joint just
    // keeps the handle.
    connectedBody = body;
    if (PhysicsWorld* w = PhysicsWorld::Current(); w != nullptr && registered_) w->RebuildJoint(*this);
}

void DistanceJoint::OnActivate() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddJoint(*this);
}

void DistanceJoint::OnDeactivate() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveJoint(*this);
}

SILKLINE_COMPONENT(DistanceJoint) {
    SILKLINE_FIELD(connectedBody);
    SILKLINE_FIELD(distance);
    SILKLINE_FIELD(enabled);
    SILKLINE_FIELD(anchor);
    SILKLINE_FIELD(connectedAnchor);
    SILKLINE_FIELD(maxDistanceOnly);
}

}  // namespace engine
