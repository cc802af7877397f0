/*
 * Moves the gate between its limits once isMove is set, by ObjectActivited if
 * NotificationPointAcitivited has marked it as governed, by the hero's landing if not. OnBegin
 * snaps it to the nearer limit and aims it at the other. The physics step then advances it until
 * StepTowards reports arrival, where it turns round or stops.
 */
#include "traps/TrapGate.hpp"

#include <cmath>

#include "platform/scene/TypeBuilder.hpp"
#include "traps/LimitMotion.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapGate::OnCreate() {
    TrapManager::OnCreate();
    isSound = false;
}

void TrapGate::OnBegin() {
    TrapManager::OnBegin();
    limitsSet_ = traps::CheckLimits(*this, tfLimitUp, "tfLimitUp", tfLimitDown, "tfLimitDown");
    if (limitsSet_) {
        const float y = traps::Position2D(Object()).y;
        const engine::Vec2 up = traps::Position2D(*tfLimitUp.Get());
        const engine::Vec2 down = traps::Position2D(*tfLimitDown.Get());
        // With the gate at y 3 and limits at 0 and 10, 3 < 7 puts it at the lower limit, heading
        // up; at y 5 the distances tie and the upper limit wins.
        if (std::fabs(y - down.y) < std::fabs(y - up.y)) {
            traps::SetPosition2D(Object(), down);
            isMoveUp = true;
        } else {
            traps::SetPosition2D(Object(), up);
            isMoveUp = false;
        }
    }
    // Taken after the snap, so a restart returns the gate to a limit and not to its spot in the
    // level.
    localEntry = traps::Position2D(Object());
}

void TrapGate::OnPhysicsStep() {
    if (!traps::Playing() || !isMove || !limitsSet_) return;
    engine::GameObject* target = (isMoveUp ? tfLimitUp : tfLimitDown).Get();
    if (target == nullptr || !traps::StepTowards(Object(), *target, speedMove)) return;
    if (isLoop)
        isMoveUp = !isMoveUp;
    else
        isMove = false;
    if (isSound) sound::PlaySFX(aCTrapGate);
}

void TrapGate::NotificationPointAcitivited() {
    isActivitedCheckPoint = true;
}

void TrapGate::ObjectActivited() {
    if (isActivitedCheckPoint) isMove = true;
}

void TrapGate::OnCollisionBelowEnter(engine::GameObject* objCollision, float /*damage*/) {
    if (traps::IsPlayerLayer(objCollision) && !isActivitedCheckPoint) isMove = true;
}

void TrapGate::OnEnterView() {
    isSound = true;
}

void TrapGate::OnLeaveView() {
    isSound = false;
}

void TrapGate::ResetObject() {
    traps::SetPosition2D(Object(), localEntry);
    // isMoveUp is kept: a one-way gate never flips it, so its next start repeats the same trip.
    isMove = false;
}

SILKLINE_COMPONENT(TrapGate) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(isLoop);
    SILKLINE_FIELD(tfLimitUp);
    SILKLINE_FIELD(tfLimitDown);
    SILKLINE_FIELD(aCTrapGate);
    SILKLINE_RUNTIME(isActivitedCheckPoint);
    SILKLINE_RUNTIME(isMove);
    SILKLINE_RUNTIME(isMoveUp);
    SILKLINE_RUNTIME(isSound);
    SILKLINE_RUNTIME(localEntry);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
