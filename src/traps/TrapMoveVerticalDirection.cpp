/*
 * Shuttles a hazard between an upper and a lower marker and turns its body to match the way it
 * goes. isMoveUp selects both the target marker and the rotation, so a change to it while
 * travelling has to be followed by FaceHeading. isMove gates the motion and is set by OnBegin, or
 * by ObjectActivited when an activation point governs the trap.
 */
#include "traps/TrapMoveVerticalDirection.hpp"

#include <cmath>

#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/LimitMotion.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapMoveVerticalDirection::OnBegin() {
    TrapManager::OnBegin();
    limitsSet_ = traps::CheckLimits(*this, tfLimitUp, "tfLimitUp", tfLimitDown, "tfLimitDown");
    if (limitsSet_) {
        const float y = traps::Position2D(Object()).y;
        const engine::Vec2 up = traps::Position2D(*tfLimitUp.Get());
        const engine::Vec2 down = traps::Position2D(*tfLimitDown.Get());
        // With the trap at y 1 and limits at 0 and 6, 1 < 5 puts it at the lower limit, heading
        // up; a tie at y 3 goes to the upper one.
        if (std::fabs(y - down.y) < std::fabs(y - up.y)) {
            traps::SetPosition2D(Object(), down);
            isMoveUp = true;
        } else {
            traps::SetPosition2D(Object(), up);
            isMoveUp = false;
        }
        FaceHeading();
    }
    if (!isActivitedCheckPoint) isMove = true;
}

void TrapMoveVerticalDirection::OnPhysicsStep() {
    if (!traps::Playing() || !isMove || !limitsSet_) return;
    engine::GameObject* target = (isMoveUp ? tfLimitUp : tfLimitDown).Get();
    if (target == nullptr) return;
    if (!traps::StepTowards(Object(), *target, speedMove)) return;
    // A one-way trap rests facing the way it came.
    if (isLoop) {
        isMoveUp = !isMoveUp;
        FaceHeading();
    } else {
        isMove = false;
    }
}

void TrapMoveVerticalDirection::FaceHeading() {
    // Half a turn about the x axis turns the body upside down without swapping left and right. The
    // angles are set outright, so repeated calls do not add up, and any other local rotation is
    // replaced.
    GetTransform().SetLocalEulerAngles(isMoveUp ? engine::Vec3{0, 0, 0} : engine::Vec3{180, 0, 0});
}

void TrapMoveVerticalDirection::OnOverlapEnter(engine::Collider& other) {
    engine::GameObject& hero = other.Object();
    if (!traps::IsHeroBody(&hero)) return;
    traps::Hurt(hero, Object(), damage, traps::SidePushLeftOnTie(Object(), hero), forceAction);
}

void TrapMoveVerticalDirection::NotificationPointAcitivited() {
    isActivitedCheckPoint = true;
}

void TrapMoveVerticalDirection::ObjectActivited() {
    if (isActivitedCheckPoint) isMove = true;
}

void TrapMoveVerticalDirection::ResetObject() {
    // Neither position nor heading changes here, so the rotation still fits isMoveUp and needs no
    // refresh.
    isMove = !isActivitedCheckPoint;
}

SILKLINE_COMPONENT(TrapMoveVerticalDirection) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(isLoop);
    SILKLINE_FIELD(tfLimitUp);
    SILKLINE_FIELD(tfLimitDown);
    SILKLINE_FIELD(damage);
    SILKLINE_FIELD(forceAction);
    SILKLINE_RUNTIME(isActivitedCheckPoint);
    SILKLINE_RUNTIME(isMove);
    SILKLINE_RUNTIME(isMoveUp);
}

}  // namespace silkline
