/*
 * Hurts the hero when a contact begins and otherwise keeps only the walker's state, with no
 * movement code and no stomp handler of its own. OnBegin or ObjectActivited sets enemyState to
 * Move, OnFrame passes that on to the animator, and in the Died state the physics step runs the
 * death timer.
 */
#include "enemies/EnemyMoveLandNoDamageHeader.hpp"

#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void EnemyMoveLandNoDamageHeader::OnCreate() {
    EnemyManager::OnCreate();
    enemyState = EnemyState::Idle;
    animator = Object().GetComponentInChildren<engine::Animator>(true);
}

void EnemyMoveLandNoDamageHeader::OnBegin() {
    EnemyManager::OnBegin();
    // If a checkpoint has set the flag first, the walker waits in Idle for ObjectActivited.
    if (!isActiCheckPoint) enemyState = EnemyState::Move;
}

void EnemyMoveLandNoDamageHeader::NotificationPointAcitivited() {
    isActiCheckPoint = true;
}

void EnemyMoveLandNoDamageHeader::ObjectActivited() {
    // Death is final: activation does not set a dead walker moving again.
    if (enemyState == EnemyState::Died) return;
    enemyState = EnemyState::Move;
}

void EnemyMoveLandNoDamageHeader::OnPhysicsStep() {
    EnemyManager::OnPhysicsStep();
    if (Playing() && enemyState == EnemyState::Died) StepDeathTimer(timeDieCurrent);
}

void EnemyMoveLandNoDamageHeader::OnFrame() {
    EnemyManager::OnFrame();
    if (engine::Animator* a = animator.Get()) a->SetBool(paramMove, enemyState == EnemyState::Move);
}

void EnemyMoveLandNoDamageHeader::OnContactEnter(const engine::Contact& contact) {
    // A dead walker no longer hurts the hero while its body is still there.
    if (enemyState == EnemyState::Died || contact.otherObject == nullptr ||
        !IsPlayerBody(contact.otherObject))
        return;
    // Neither enemyState nor the facing changes here, so a touch does not interrupt the walk.
    DamagePlayer(*contact.otherObject, damageCollision, FacingDirection(), forceCollision);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("isAttack");
}

void EnemyMoveLandNoDamageHeader::Wounded() {
    sound::PlaySFX(soundDamage);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("isHurt");
}

void EnemyMoveLandNoDamageHeader::Died() {
    BeginDeath(DeathFall::Dynamic, soundDie);
}

SILKLINE_COMPONENT(EnemyMoveLandNoDamageHeader) {
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(forceCollision);
    SILKLINE_FIELD(soundDamage);
    SILKLINE_FIELD(soundDie);
    SILKLINE_RUNTIME(isActiCheckPoint);
    SILKLINE_RUNTIME(timeDieCurrent);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(NotificationPointAcitivited);
    SILKLINE_METHOD(ObjectActivited);
}

}  // namespace silkline
