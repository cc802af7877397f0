/*
 * Links the game's view of a rigid body to its Box2D body. Activation and deactivation add it to
 * and remove it from the current PhysicsWorld, which owns body_, so the methods here check that
 * pointer before using it. Impulses reach the body at once, while forces gather in pendingForce_.
 */
#include "platform/physics/RigidBody.hpp"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

SILKLINE_ENUM(BodyType, Dynamic, Kinematic)
SILKLINE_ENUM(ForceMode, Force, Impulse)

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
    if (bodyType != BodyType::Dynamic) return;
    if (mode == ForceMode::Impulse) {
        // A mass of zero or less counts as 1. An impulse of 6 on mass 2 adds 3 to the velocity.
        velocity += force / (mass > 0 ? mass : 1.0f);
        if (body_ != nullptr) {
            body_->SetLinearVelocity({velocity.x, velocity.y});
            // Noted as synced so that this change does not look like a fresh write by the game.
            syncedVelocity_ = velocity;
        }
    } else {
        pendingForce_ += force;
    }
}

void RigidBody::SetBodyType(BodyType type) {
    bodyType = type;
    if (PhysicsWorld* w = PhysicsWorld::Current(); w != nullptr && body_ != nullptr) w->ApplyBodyType(*this);
}

Vec2 RigidBody::Position() const {
    if (body_ == nullptr) return GetTransform().Position().XY();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float RigidBody::Rotation() const {
    if (body_ == nullptr) return 0;
    // Box2D angles are radians and keep growing over full turns, hence the conversion and the
    // wrap.
    return NormalizeAngle(body_->GetAngle() * kRad2Deg);
}

bool RigidBody::IsAwake() const {
    return body_ != nullptr && body_->IsAwake();
}

void RigidBody::WakeUp() {
    if (body_ != nullptr) body_->SetAwake(true);
}

void RigidBody::OnActivate() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBody(*this);
}

void RigidBody::OnDeactivate() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBody(*this);
}

SILKLINE_COMPONENT(RigidBody) {
    SILKLINE_FIELD(bodyType);
    SILKLINE_FIELD(gravityScale);
    SILKLINE_FIELD(mass);
    SILKLINE_FIELD(fixedRotation);
    SILKLINE_RUNTIME(velocity);
    SILKLINE_RUNTIME(angularVelocity);
}

}  // namespace engine
