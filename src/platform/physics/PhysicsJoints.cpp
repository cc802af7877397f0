// Distance joints: built between two bodies (or a body and a fixed point), rebuilt on a change.
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/object/GameObject.hpp"
#include "platform/physics/Box2DConvert.hpp"
#include "platform/physics/DistanceJoint.hpp"
#include "platform/physics/RigidBody.hpp"

namespace engine {

using box2d::B2;
using box2d::ColliderOf;

// ---------------------------------------------------------------- joints

void PhysicsWorld::AddJoint(DistanceJoint& j) {
    if (j.registered_) return;
    j.registered_ = true;
    joints_.emplace_back(&j);
    RebuildJoint(j);
}

// The joint goes before its anchor body: Box2D destroys the joints attached to a body along with
// it, which would leave joint_ dangling.
void PhysicsWorld::RemoveJoint(DistanceJoint& j) {
    if (!j.registered_) return;
    if (j.joint_ != nullptr) world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    if (j.anchorBody_ != nullptr) world_->DestroyBody(j.anchorBody_);
    j.anchorBody_ = nullptr;
    j.registered_ = false;
    // Handles that have gone empty are swept out here too, since SyncJoints only skips them.
    std::erase_if(joints_,
                  [&](const Handle<DistanceJoint>& h) { return h.Get() == &j || h.Get() == nullptr; });
}

void PhysicsWorld::RebuildJoint(DistanceJoint& j) {
    // Box2D joints cannot change their bodies: a new anchor means a new joint.
    if (j.joint_ != nullptr) world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    if (j.anchorBody_ != nullptr) world_->DestroyBody(j.anchorBody_);
    j.anchorBody_ = nullptr;
    // The built values are noted before any early return, so a joint that cannot be built yet does
    // not look changed on every sync.
    j.builtOwn_.Reset();
    j.builtConnected_ = j.connectedBody;
    j.builtConnectedId_ = j.connectedBody.Id();
    j.builtDistance_ = j.distance;
    j.builtAnchor_ = j.anchor;
    j.builtConnectedAnchor_ = j.connectedAnchor;
    j.builtMaxOnly_ = j.maxDistanceOnly;

    RigidBody* own = j.Object().GetComponent<RigidBody>();
    if (own == nullptr || own->body_ == nullptr) return;
    b2Body* other = nullptr;
    b2Vec2 otherWorld;
    // With no connected body, connectedAnchor is a world point held by a static body; otherwise it
    // is local to the target's transform. A target that is set but gone keeps its nonzero id, so
    // it gives no joint instead of one pinned to the world.
    if (j.connectedBody.Id() == 0) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B2(j.connectedAnchor);
        j.anchorBody_ = world_->CreateBody(&def);
        other = j.anchorBody_;
        otherWorld = B2(j.connectedAnchor);
    } else {
        RigidBody* target = j.connectedBody.Get();
        if (target == nullptr || target->body_ == nullptr || target == own) return;  // gone, or away for now
        other = target->body_;
        otherWorld = B2(target->GetTransform().TransformPoint(j.connectedAnchor).XY());
    }
    // Anchors pass through world space because Box2D bodies carry no scale. GetLocalPoint uses the
    // body's current pose, so bodies must be synced before joints.
    const b2Vec2 ownWorld = B2(own->GetTransform().TransformPoint(j.anchor).XY());
    b2DistanceJointDef def;
    def.bodyA = own->body_;
    def.bodyB = other;
    def.localAnchorA = own->body_->GetLocalPoint(ownWorld);
    def.localAnchorB = other->GetLocalPoint(otherWorld);
    // A zero or negative distance becomes one slop. A distance of 3 allows lengths 0 to 3 with
    // maxDistanceOnly, like a rope, and exactly 3 without it, like a rod.
    const float length = std::max(j.distance, b2_linearSlop);
    def.length = length;
    def.maxLength = length;
    def.minLength = j.maxDistanceOnly ? 0.0f : length;
    // Zero stiffness means no spring, so the length limits hold rigidly.
    def.stiffness = 0;
    def.damping = 0;
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&j);
    j.joint_ = world_->CreateJoint(&def);
    j.builtOwn_ = own;
    own->body_->SetAwake(true);
}

void PhysicsWorld::SyncJoints() {
    for (auto& h : joints_) {
        DistanceJoint* j = h.Get();
        if (j == nullptr || !j->registered_) continue;
        const bool changed = j->connectedBody.Id() != j->builtConnectedId_ ||
                             j->distance != j->builtDistance_ || j->anchor != j->builtAnchor_ ||
                             j->connectedAnchor != j->builtConnectedAnchor_ ||
                             j->maxDistanceOnly != j->builtMaxOnly_;
        // An unchanged joint that could not be built is tried again only when jointsDirty_ is set,
        // once per flagging.
        if (changed || (j->joint_ == nullptr && jointsDirty_)) RebuildJoint(*j);
    }
    jointsDirty_ = false;
}

}  // namespace engine
