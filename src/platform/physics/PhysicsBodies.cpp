// Rigid bodies in the world: adding and removing them, their mass, and the game's writes to them.
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/object/GameObject.hpp"
#include "platform/physics/Box2DConvert.hpp"
#include "platform/physics/RigidBody.hpp"

namespace engine {

using box2d::B2;
using box2d::ColliderOf;

// ---------------------------------------------------------------- bodies

void PhysicsWorld::AddBody(RigidBody& rb) {
    // A body already in the world keeps its b2Body and its slot, so a repeated call changes
    // nothing.
    if (rb.body_ != nullptr) return;
    const Pose2 pose = PoseOf(rb.GetTransform().LocalToWorld());
    b2BodyDef def;
    def.type = rb.bodyType == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    def.position = B2(pose.position);
    def.angle = pose.angle;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.fixedRotation;
    def.linearVelocity = B2(rb.velocity);
    // The component counts in degrees per second and Box2D in radians: 180 becomes about 3.14.
    def.angularVelocity = rb.angularVelocity * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    // The applied and synced copies record what Box2D was given. SyncBodies compares the fields
    // with them, so a stale copy here would make the next sync teleport or wake the body for
    // nothing.
    rb.appliedType_ = rb.bodyType;
    rb.appliedGravityScale_ = rb.gravityScale;
    rb.appliedFixedRotation_ = rb.fixedRotation;
    rb.syncedPosition_ = pose.position;
    rb.syncedAngle_ = pose.angle;
    rb.syncedVelocity_ = rb.velocity;
    rb.syncedAngularVelocity_ = rb.angularVelocity;
    rb.massDirty_ = true;
    // The index lets RemoveBody empty this entry without searching the list.
    rb.slot_ = bodies_.size();
    bodies_.emplace_back(&rb);

    // Colliders on the object and below it that now belong to this body move over.
    for (Collider* c : rb.Object().GetComponentsInChildren<Collider>()) {
        // Works only once body_ is set, since FindBodyFor passes over bodies without one. A
        // collider with a nearer body in between keeps that one.
        if (c->registered_ && FindBodyFor(*c) == &rb && c->attachedBody_.Get() != &rb) BuildFixtures(*c);
    }
    // Comes after the fixtures are built, because the centre and the inertia are summed from them.
    ApplyMass(rb);
    jointsDirty_ = true;
}

void PhysicsWorld::RemoveBody(RigidBody& rb) {
    if (rb.body_ == nullptr) return;
    for (Collider* c : rb.colliders_) {
        // The fixtures go with the body; the collider finds its new body before the next step.
        c->fixtures_.clear();
        c->body_ = nullptr;
        c->attachedBody_.Reset();
        c->pendingAttach_ = true;
        attachPending_ = true;
    }
    rb.colliders_.clear();
    // Wakes the bodies sharing a contact with this one, so that whatever slept against it moves
    // again. It must come before DestroyBody, which frees the contact list.
    for (b2ContactEdge* ce = rb.body_->GetContactList(); ce != nullptr; ce = ce->next)
        ce->other->SetAwake(true);
    world_->DestroyBody(rb.body_);
    FixturesChanged();
    rb.body_ = nullptr;
    // The entry is emptied, not erased, so the slot numbers of the bodies behind it stay right;
    // SyncBodies skips empty entries.
    if (rb.slot_ < bodies_.size() && bodies_[rb.slot_].Get() == &rb) bodies_[rb.slot_].Reset();
    listsDirty_ = true;
    jointsDirty_ = true;
}

void PhysicsWorld::ApplyBodyType(RigidBody& rb) {
    if (rb.body_ == nullptr) return;
    // SetType makes Box2D work out the mass afresh from the fixtures, so ApplyMass has to follow
    // to put the component's mass back.
    rb.body_->SetType(rb.bodyType == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    FixturesChanged();
    rb.body_->SetAwake(true);
    rb.appliedType_ = rb.bodyType;
    rb.massDirty_ = true;
    ApplyMass(rb);
}

void PhysicsWorld::ApplyMass(RigidBody& rb) {
    b2Body* b = rb.body_;
    if (b == nullptr) return;
    rb.appliedMass_ = rb.mass;
    if (b->GetType() != b2_dynamicBody) {
        rb.massDirty_ = true;  // applied once it is dynamic again
        return;
    }
    rb.massDirty_ = false;
    // The colliders' areas only say where the mass sits and how it spins; the amount is the field.
    float m0 = 0;
    b2Vec2 moment(0, 0);
    float i0 = 0;
    for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2MassData md;
        // With density 1 the mass equals the area, and md.I is taken about the body's origin, not
        // the shape's centre.
        f->GetShape()->ComputeMass(&md, 1.0f);
        m0 += md.mass;
        moment += md.mass * md.center;
        i0 += md.I;
    }
    // Zero or negative masses are raised to 0.0001, so a dynamic body keeps a positive mass.
    const float mass = std::max(rb.mass, 1e-4f);
    b2MassData out;
    out.mass = mass;
    // Chains have no area, so a body with nothing but edge colliders takes the other branch
    // instead of dividing by zero.
    if (m0 > 1e-9f) {
        out.center = (1.0f / m0) * moment;
        // Moves the inertia to the centre of mass, scales it, and moves it back to the origin,
        // where SetMassData expects it. With m0 = 2, centre (1, 0) and i0 = 3, iCenter is 1; a
        // mass of 4 then gives 1 * 2 + 4 * 1 = 6.
        const float iCenter = i0 - m0 * b2Dot(out.center, out.center);
        out.I = iCenter * (mass / m0) + mass * b2Dot(out.center, out.center);
    } else {
        out.center.SetZero();
        out.I = mass * 0.125f;  // a disc of diameter 1
    }
    b->SetMassData(&out);
}

Pose2 PhysicsWorld::TransformPose(RigidBody& rb) {
    const Transform& t = rb.GetTransform();
    // While the move count stands still the cached pose is returned and the matrix is not taken
    // apart again.
    if (rb.pose_.known && rb.pose_.moves == t.MoveCount()) return {rb.pose_.position, rb.pose_.angle};
    const Pose2 pose = PoseOf(t.LocalToWorld());
    rb.pose_ = {true, t.MoveCount(), pose.position, pose.angle};  // counted after the matrix was read
    return pose;
}

// Climbs from the collider's own object to the root and takes the first live body that is in the
// world; null means the collider stands without a body.
RigidBody* PhysicsWorld::FindBodyFor(const Collider& c) const {
    for (const GameObject* o = &c.Object(); o != nullptr; o = o->Parent()) {
        for (const auto& comp : o->Components()) {
            auto* rb = dynamic_cast<RigidBody*>(comp.get());
            if (rb != nullptr && !rb->IsDestroyed() && rb->body_ != nullptr) return rb;
        }
    }
    return nullptr;
}

// Pushes into Box2D just the fields that differ from their last applied copies. The order counts:
// the type comes first because mass and force depend on it, and fixed rotation precedes the mass
// it resets.
void PhysicsWorld::SyncBodies() {
    for (auto& h : bodies_) {
        RigidBody* rb = h.Get();
        if (rb == nullptr || rb->body_ == nullptr) continue;
        b2Body* b = rb->body_;
        if (rb->bodyType != rb->appliedType_) ApplyBodyType(*rb);
        if (rb->gravityScale != rb->appliedGravityScale_) {
            b->SetGravityScale(rb->gravityScale);
            b->SetAwake(true);
            rb->appliedGravityScale_ = rb->gravityScale;
        }
        if (rb->fixedRotation != rb->appliedFixedRotation_) {
            b->SetFixedRotation(rb->fixedRotation);  // resets the mass data
            rb->appliedFixedRotation_ = rb->fixedRotation;
            rb->massDirty_ = true;
        }
        if (rb->massDirty_ || rb->mass != rb->appliedMass_) ApplyMass(*rb);

        const Pose2 pose = TransformPose(*rb);
        if (pose.position != rb->syncedPosition_ || pose.angle != rb->syncedAngle_) {
            // The game (or a parent's move) put it somewhere else: teleport it there, awake.
            b->SetTransform(B2(pose.position), pose.angle);
            TreeChanged();
            b->SetAwake(true);
            rb->syncedPosition_ = pose.position;
            rb->syncedAngle_ = pose.angle;
        }
        if (rb->velocity != rb->syncedVelocity_) {
            // The explicit wake covers a velocity set to zero, for which Box2D would not wake the
            // body itself.
            b->SetLinearVelocity(B2(rb->velocity));
            b->SetAwake(true);
            rb->syncedVelocity_ = rb->velocity;
        }
        if (rb->angularVelocity != rb->syncedAngularVelocity_) {
            b->SetAngularVelocity(rb->angularVelocity * kDeg2Rad);
            b->SetAwake(true);
            rb->syncedAngularVelocity_ = rb->angularVelocity;
        }
        if (rb->pendingForce_ != Vec2{}) {
            // A force is spent in one sync. On a kinematic body it is dropped, not saved until the
            // body turns dynamic.
            if (b->GetType() == b2_dynamicBody) b->ApplyForceToCenter(B2(rb->pendingForce_), true);
            rb->pendingForce_ = {};
        }
    }
}

}  // namespace engine
