/*
 * Runs the flame as a two-phase cycle in the physics step: a climb to tfLimitUp while isMoveUp is
 * set, then a hidden wait at tfLimitDown counted in timeWaitAttackCurrent. isMove gates both
 * phases, and a flame governed by an activation point leaves it false until ObjectActivited.
 * NotificationPointAcitivited has to come before OnBegin for the flame to begin asleep, since
 * OnBegin reads isActivitedCheckPoint just once.
 */
#include "traps/TrapFireMoveVertical.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "traps/LimitMotion.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapFireMoveVertical::OnCreate() {
    TrapManager::OnCreate();
    sR = Object().GetComponentInChildren<engine::SpriteRenderer>();
    collider = Object().GetComponentInChildren<engine::Collider>();
}

void TrapFireMoveVertical::OnBegin() {
    TrapManager::OnBegin();
    isMoveUp = true;
    Show(false);
    limitsSet_ = traps::CheckLimits(*this, tfLimitUp, "tfLimitUp", tfLimitDown, "tfLimitDown");
    if (limitsSet_) traps::SetPosition2D(Object(), traps::Position2D(*tfLimitDown.Get()));
    if (!isActivitedCheckPoint) {
        isMove = true;
        Show(true);
    }
}

// Sprite and collider are switched together, so the flame cannot burn while unseen.
void TrapFireMoveVertical::Show(bool on) {
    if (engine::SpriteRenderer* s = sR.Get()) s->SetEnabled(on);
    if (engine::Collider* c = collider.Get()) c->SetEnabled(on);
}

void TrapFireMoveVertical::OnPhysicsStep() {
    if (!traps::Playing() || !isMove || !limitsSet_) return;
    if (isMoveUp) {
        if (!traps::StepTowards(Object(), *tfLimitUp.Get(), speedMove)) return;
        isMoveUp = false;
        // Hidden before the jump down, so the flame is not shown at the bottom until its wait is
        // over.
        Show(false);
        traps::SetPosition2D(Object(), traps::Position2D(*tfLimitDown.Get()));
        return;
    }
    timeWaitAttackCurrent += traps::StepLength();
    // The wait must be exceeded, not just reached: with timeWaitAttack 1 and a step of 0.25, the
    // fourth step gives 1 and stays hidden, and the fifth gives 1.25 and starts the rise.
    if (timeWaitAttackCurrent > timeWaitAttack) {
        timeWaitAttackCurrent = 0;
        isMoveUp = true;
        Show(true);
    }
}

void TrapFireMoveVertical::OnOverlapEnter(engine::Collider& other) {
    engine::GameObject& hero = other.Object();
    if (!traps::IsHeroBody(&hero)) return;
    traps::Hurt(hero, Object(), damage, traps::SidePushLeftOnTie(Object(), hero), forceAction);
}

void TrapFireMoveVertical::NotificationPointAcitivited() {
    isActivitedCheckPoint = true;
}

void TrapFireMoveVertical::ObjectActivited() {
    if (!isActivitedCheckPoint) return;
    isMove = true;
    Show(true);
}

void TrapFireMoveVertical::ResetObject() {
    // The flame stays where it is: one that was rising finishes the rise unseen and then goes on
    // with its cycle.
    isMoveUp = true;
    Show(false);
    isMove = !isActivitedCheckPoint;
}

SILKLINE_COMPONENT(TrapFireMoveVertical) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(tfLimitUp);
    SILKLINE_FIELD(tfLimitDown);
    SILKLINE_FIELD(damage);
    SILKLINE_FIELD(forceAction);
    SILKLINE_RUNTIME(isActivitedCheckPoint);
    SILKLINE_FIELD(timeWaitAttack);
    SILKLINE_RUNTIME(timeWaitAttackCurrent);
    SILKLINE_RUNTIME(sR);
    SILKLINE_RUNTIME(collider);
    SILKLINE_RUNTIME(isMove);
    SILKLINE_RUNTIME(isMoveUp);
}

}  // namespace silkline
