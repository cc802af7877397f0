#include "traps/TrapBrocken.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapBrocken::OnCreate() {
    TrapManager::OnCreate();
    if (!animator.Get()) animator = Object().GetComponent<engine::Animator>();
    if (!boxCollider.Get()) boxCollider = Object().GetComponent<engine::BoxCollider>();
}

void TrapBrocken::OnCollisionColliderEnter(engine::GameObject* objCollision, float /*damage*/) {
    if (traps::IsPlayerLayer(objCollision)) Died();
}

void TrapBrocken::ObjectDamage(engine::GameObject* objDamage, float /*damage*/,
                               engine::Vec2 /*directionAttack*/, float /*forceAction*/) {
    if (traps::IsPlayerLayer(objDamage)) Died();
}

void TrapBrocken::ObjectActivited() {
    Died();
}

void TrapBrocken::Died() {
    // A block breaks once: the crumble's sound is not heard again for every touch on the way down.
    if (broken_) return;
    broken_ = true;
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
    sound::PlaySFX(aCTrapDie);
    engine::Animator* a = animator.Get();
    if (a == nullptr || !a->IsActiveAndEnabled()) {
        // Nothing would play the crumble to its end.
        HideTrap();
        return;
    }
    a->SetBool("isBrocken", true);
}

void TrapBrocken::HideTrap() {
    Object().SetActive(false);
}

void TrapBrocken::ResetObject() {
    broken_ = false;
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(true);
    Object().SetActive(true);
    // A block caught half-way through its crumble must not finish it after the restart.
    if (engine::Animator* a = animator.Get()) a->Reset();
}

SILKLINE_COMPONENT(TrapBrocken) {
    SILKLINE_FIELD(aCTrapDie);
    SILKLINE_FIELD(animator);
    SILKLINE_FIELD(boxCollider);
    SILKLINE_METHOD(HideTrap);
    SILKLINE_METHOD(Died);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
