// One step of the world: the scene's changes in, Box2D's step, the poses back, the callbacks.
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

// ---------------------------------------------------------------- the step

void PhysicsWorld::OnPhysicsStep(float step) {
    ++stepIndex_;
    SyncTransforms();
    for (auto& h : bodies_) {
        if (RigidBody* rb = h.Get(); rb != nullptr && rb->body_ != nullptr) {
            const b2Vec2 p = rb->body_->GetPosition();
            rb->stepStartPosition_ = {p.x, p.y};
            rb->stepStartAngle_ = rb->body_->GetAngle();
        }
    }
    world_->Step(step, 8, 3);
    TreeChanged();
    WriteBack();
    GatherContacts();
    DispatchEvents();
    // Swapped, not moved: both keep their room for the next step.
    lastRays_.swap(rays_);
    rays_.clear();
    lastCircles_.swap(circles_);
    circles_.clear();
}

void PhysicsWorld::WriteBack() {
    // Parents first, so a child's world pose is written under its parent's new one.
    // (depth, place in the list): sorting by both keeps the list's order among equals.
    writeOrder_.clear();
    bool nested = false;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        RigidBody* rb = bodies_[i].Get();
        if (rb == nullptr || rb->body_ == nullptr) continue;
        int depth = 0;
        for (const GameObject* p = rb->Object().Parent(); p != nullptr; p = p->Parent()) ++depth;
        if (!writeOrder_.empty() && depth != writeOrder_.front().first) nested = true;
        writeOrder_.emplace_back(depth, i);
    }
    if (nested) std::sort(writeOrder_.begin(), writeOrder_.end());
    for (const auto& [depth, index] : writeOrder_) {
        RigidBody* rb = bodies_[index].Get();
        b2Body* b = rb->body_;
        const b2Vec2 p = b->GetPosition();
        const float angle = b->GetAngle();
        const b2Vec2 v = b->GetLinearVelocity();
        rb->velocity = {v.x, v.y};
        rb->syncedVelocity_ = rb->velocity;
        rb->angularVelocity = b->GetAngularVelocity() * kRad2Deg;
        rb->syncedAngularVelocity_ = rb->angularVelocity;
        const bool moved = p.x != rb->stepStartPosition_.x || p.y != rb->stepStartPosition_.y;
        const bool turned = angle != rb->stepStartAngle_;
        if (!moved && !turned) continue;
        Transform& t = rb->GetTransform();
        if (moved) t.SetPosition({p.x, p.y, t.Position().z});
        if (turned) {
            // Turn about the world z axis, so a mirrored object stays mirrored.
            const float delta = (angle - rb->stepStartAngle_) * kRad2Deg;
            t.SetRotation(Quat::AxisAngle({0, 0, 1}, delta) * t.Rotation());
        }
        const Pose2 now = TransformPose(*rb);
        rb->syncedPosition_ = now.position;
        rb->syncedAngle_ = now.angle;
    }
}

}  // namespace engine
