/*
 * Runs the hazard between two markers: OnBegin snaps it to one limit and aims it at the other, and
 * the physics step advances it while isMove is set. isActivitedCheckPoint decides what sets
 * isMove, OnBegin when it is false and ObjectActivited when it is true. The notification therefore
 * has to come before OnBegin for the trap to wait at its limit.
 */
#include "traps/TrapMoveHorizontal.hpp"

#include <cmath>

#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/LimitMotion.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapMoveHorizontal::OnBegin() {
    TrapManager::OnBegin();
    limitsSet_ = traps::CheckLimits(*this, tfLimitRight, "tfLimitRight", tfLimitLeft, "tfLimitLeft");
    if (limitsSet_) {
        // Chosen by the horizontal distance alone; the limits may stand at different heights, and
        // then the trap travels on the slant between them.
        const float x = traps::Position2D(Object()).x;
        const engine::Vec2 right = traps::Position2D(*tfLimitRight.Get());
        const engine::Vec2 left = traps::Position2D(*tfLimitLeft.Get());
        // With the trap at x 2 and limits at 0 and 10, 2 < 8 puts it at the left one, heading
        // right; at x 5 the tie goes to the right one.
        if (std::fabs(x - left.x) < std::fabs(x - right.x)) {
            traps::SetPosition2D(Object(), left);
            isMoveRight = true;
        } else {
            traps::SetPosition2D(Object(), right);
            isMoveRight = false;
        }
    }
    if (!isActivitedCheckPoint) isMove = true;
}

void TrapMoveHorizontal::OnPhysicsStep() {
    if (!traps::Playing() || !isMove || !limitsSet_) return;
    engine::GameObject* target = (isMoveRight ? tfLimitRight : tfLimitLeft).Get();
    if (target == nullptr) return;
    if (!traps::StepTowards(Object(), *target, speedMove)) return;
    if (isLoop)
        isMoveRight = !isMoveRight;
    else
        isMove = false;
}

void TrapMoveHorizontal::OnOverlapEnter(engine::Collider& other) {
    engine::GameObject& hero = other.Object();
    if (!traps::IsHeroBody(&hero)) return;
    // The hit belongs to the moment of entry; a hero who stays inside is not hurt again from here.
    traps::Hurt(hero, Object(), damage, traps::SidePushLeftOnTie(Object(), hero), forceAction);
}

void TrapMoveHorizontal::NotificationPointAcitivited() {
    isActivitedCheckPoint = true;
}

void TrapMoveHorizontal::ObjectActivited() {
    if (isActivitedCheckPoint) isMove = true;
}

void TrapMoveHorizontal::ResetObject() {
    // Place and heading are kept: an ungoverned trap carries on from where it stands, and a
    // governed one halts there until its point is reached.
    isMove = !isActivitedCheckPoint;
}

SILKLINE_COMPONENT(TrapMoveHorizontal) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(isLoop);
    SILKLINE_FIELD(tfLimitRight);
    SILKLINE_FIELD(tfLimitLeft);
    SILKLINE_FIELD(damage);
    SILKLINE_FIELD(forceAction);
    SILKLINE_RUNTIME(isActivitedCheckPoint);
    SILKLINE_RUNTIME(isMove);
    SILKLINE_RUNTIME(isMoveRight);
}

}  // namespace silkline
