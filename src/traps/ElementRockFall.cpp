#include "traps/ElementRockFall.hpp"

#include "core/LayerManager.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void ElementRockFall::OnCreate() {
    TrapManager::OnCreate();
    collider = Object().GetComponent<engine::Collider>();
    animator = Object().GetComponent<engine::Animator>();
}

void ElementRockFall::OnBegin() {
    TrapManager::OnBegin();
    localEntry = traps::Position2D(Object());
}

void ElementRockFall::ObjectActivited() {
    if (shattered_) return;
    isMove = true;
    if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        a->SetBool("isDrop", true);
    }
}

void ElementRockFall::OnPhysicsStep() {
    if (!traps::Playing() || !isMove) return;
    const engine::Vec3 along = GetTransform().TransformDirection({directionDrop.x, directionDrop.y, 0});
    GetTransform().Translate(along * (speedMove * traps::StepLength()));
    // Only the game moves the rock: whatever it bumped does not set it drifting.
    if (auto* rb = Object().GetComponent<engine::RigidBody>()) rb->velocity = {0, 0};
}

void ElementRockFall::OnCollisionColliderEnter(engine::GameObject* objCollision, float /*damage*/) {
    if (shattered_ || !traps::IsPlayerLayer(objCollision)) return;
    traps::Hurt(*objCollision, Object(), damageTrap, {0, 0}, 0);
    Shatter();
}

void ElementRockFall::OnContactEnter(const engine::Contact& contact) {
    engine::GameObject* other = contact.otherObject;
    if (other == nullptr || other->layer == layers::Trap()) return;
    // The hero's own report of the touch (OnCollisionColliderEnter) hurts him and shatters the
    // rock; shattering here first would let him off.
    if (traps::IsPlayerLayer(other)) return;
    Shatter();
}

void ElementRockFall::Shatter() {
    if (shattered_) return;
    shattered_ = true;
    isMove = false;
    if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
    engine::Animator* a = animator.Get();
    if (a == nullptr || !a->IsActiveAndEnabled()) {
        // Nothing would play the shatter to its end.
        HideObject();
        return;
    }
    a->SetBool("isDrop", false);
    a->SetBool("isFall", true);
}

void ElementRockFall::HideObject() {
    if (engine::Animator* a = animator.Get()) a->SetBool("isFall", false);
    Object().SetActive(false);
}

void ElementRockFall::ResetObject() {
    // The rock hangs again, whole, so the fall strikes anew when its activation point fires again.
    Object().SetActive(true);
    traps::SetPosition2D(Object(), localEntry);
    isMove = false;
    shattered_ = false;
    if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
    if (engine::Animator* a = animator.Get()) {
        a->Reset();
        a->SetEnabled(false);
    }
}

SILKLINE_COMPONENT(ElementRockFall) {
    SILKLINE_FIELD(damageTrap);
    SILKLINE_FIELD(directionDrop);
    SILKLINE_FIELD(speedMove);
    SILKLINE_RUNTIME(isMove);
    SILKLINE_RUNTIME(localEntry);
    SILKLINE_RUNTIME(collider);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(HideObject);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
