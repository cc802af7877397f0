#include "platform/physics/DistanceJoint.hpp"

#include "platform/physics/PhysicsFields.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

namespace engine {

void DistanceJoint::Connect(RigidBody* body) {
    connectedBody = body;
    if (PhysicsWorld* w = PhysicsWorld::Current(); w != nullptr && registered_) w->RebuildJoint(*this);
}

void DistanceJoint::OnActivate() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddJoint(*this);
}

void DistanceJoint::OnDeactivate() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveJoint(*this);
}

SILKLINE_COMPONENT(DistanceJoint, t.Field("connectedBody", &DistanceJoint::connectedBody)
                                      .Field("distance", &DistanceJoint::distance)
                                      .Field("enabled", &DistanceJoint::enabled)
                                      .Field("anchor", &DistanceJoint::anchor)
                                      .Field("connectedAnchor", &DistanceJoint::connectedAnchor)
                                      .Field("maxDistanceOnly", &DistanceJoint::maxDistanceOnly))

}  // namespace engine
