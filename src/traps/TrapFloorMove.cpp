/*
 * Advances the platform towards one limit in each physics step and turns it round on arrival,
 * while the contact callbacks hand the hero to traps::Carry when he lands and to traps::Release
 * when he leaves.
 */
#include "traps/TrapFloorMove.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "traps/Carrying.hpp"
#include "traps/LimitMotion.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapFloorMove::OnBegin() {
    CollisionObject::OnBegin();
    limitsSet_ = traps::CheckLimits(*this, tfLimitLeft, "tfLimitLeft", tfLimitRight, "tfLimitRight");
}

void TrapFloorMove::OnPhysicsStep() {
    if (!traps::Playing() || !limitsSet_) return;
    engine::GameObject* target = (isMoveRight ? tfLimitRight : tfLimitLeft).Get();
    if (target == nullptr) return;
    const engine::Vec3 goal = target->transform.Position();
    // With speedMove 3 and a step of 0.02, the platform covers 0.06 units. The positions are
    // three-dimensional, so it takes on the marker's depth as well.
    const engine::Vec3 at =
        engine::Vec3::MoveTowards(GetTransform().Position(), goal, speedMove * traps::StepLength());
    GetTransform().SetPosition(at);
    // The turn relies on MoveTowards giving back goal itself on the last step.
    if (at == goal) isMoveRight = !isMoveRight;
}

void TrapFloorMove::OnCollisionBelowEnter(engine::GameObject* objCollision, float /*damage*/) {
    traps::Carry(Object(), objCollision);
}

void TrapFloorMove::OnCollisionBelowExit(engine::GameObject* objCollision, float /*damage*/) {
    traps::Release(Object(), objCollision);
}

SILKLINE_COMPONENT(TrapFloorMove) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(tfLimitLeft);
    SILKLINE_FIELD(tfLimitRight);
    SILKLINE_FIELD(isMoveRight);
}

}  // namespace silkline
