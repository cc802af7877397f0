/*
 * Runs a cycle from Idle to Attack and back, shared between two timers and two animation events.
 * The physics step starts an attack by setting enemyState and the animator's flag; the animation
 * then calls back to shoot and, at the end, to return to Idle. The timers advance only in Idle, so
 * an attack animation must raise its end event or a living turret neither turns nor shoots again.
 */
#include "enemies/EnemyNoMoveAndAttackBullet.hpp"

#include <cmath>

#include "enemies/BulletEnemyManager.hpp"
#include "enemies/BulletTemplateFields.hpp"
#include "enemies/EnemyReport.hpp"
#include "enemies/TimeRangeFields.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void EnemyNoMoveAndAttackBullet::OnCreate() {
    EnemyManager::OnCreate();
    enemyState = EnemyState::Idle;
    animator = Object().GetComponentInChildren<engine::Animator>(true);
}

void EnemyNoMoveAndAttackBullet::OnBegin() {
    EnemyManager::OnBegin();
    // The physics step does nothing of its own until this flag is set, here or, for a turret tied
    // to a checkpoint, in ObjectActivited.
    if (!isActiCheckPoint) isObjectActivited = true;
    // The hero is looked up once and kept. While the handle is empty the turret neither turns nor
    // starts an attack.
    if (PlayerManager* pm = PlayerManager::instance.Get()) tfPlayer = pm->tfPlayer.Get();
    enemyState = EnemyState::Idle;
    if (!objBullet) enemies::ReportLevelData(*this, "objBullet", "not set; the turret has nothing to shoot");
    if (tfPointAttackBullet.IsEmpty())
        enemies::ReportLevelData(*this, "tfPointAttackBullet", "not set; the turret shoots from its middle");
}

void EnemyNoMoveAndAttackBullet::NotificationPointAcitivited() {
    isActiCheckPoint = true;
}

void EnemyNoMoveAndAttackBullet::ObjectActivited() {
    isObjectActivited = true;
}

void EnemyNoMoveAndAttackBullet::OnPhysicsStep() {
    EnemyManager::OnPhysicsStep();
    if (!Playing() || !isObjectActivited) return;
    if (enemyState == EnemyState::Died) {
        StepDeathTimer(timeDieCurrent);
        return;
    }
    if (enemyState != EnemyState::Idle) return;  // an attack holds both timers until it ends
    const engine::GameObject* player = tfPlayer.Get();
    const float step = engine::Runtime::Get().time.fixedDeltaTime;
    const float x = GetTransform().Position().x;

    timeChangeDirectionCurrent += step;
    if (timeChangeDirectionCurrent > timeChangeDirection) {
        timeChangeDirectionCurrent = 0;
        // A hero at exactly the same x counts as being on the right. With the turret at 5 and the
        // hero at 3 the difference is 2, so it faces left.
        if (player != nullptr) FaceRight(!(x - player->transform.Position().x > 0));
    }
    timeAttackCurrent += step;
    // timeAttack starts at 0, so the first step after waking already makes an attempt.
    if (timeAttackCurrent > timeAttack) {
        timeAttackCurrent = 0;
        // Drawn again even when the hero is out of range, so a missed attempt costs a whole
        // interval: with a draw of 3.1 and the hero 12 units away, the next attempt comes about
        // 3.1 seconds later. After a real attack the interval counts from its end, since the timer
        // stands at 0 meanwhile.
        timeAttack = engine::Runtime::Get().random.Range(limitTimeAttack.x, limitTimeAttack.y);
        if (player != nullptr && std::fabs(x - player->transform.Position().x) < kRangeAttack) {
            enemyState = EnemyState::Attack;
            if (engine::Animator* a = animator.Get()) a->SetBool("isAttack", true);
        }
    }
}

void EnemyNoMoveAndAttackBullet::EventAnimationAttackBullet() {
    // An event that arrives outside an attack, such as after the turret's death, fires nothing.
    if (enemyState != EnemyState::Attack) return;
    sound::PlaySFX(soundAttackBullet);
    const engine::GameObject* muzzle = tfPointAttackBullet.Get();
    const engine::Vec2 at = (muzzle != nullptr ? muzzle->transform : GetTransform()).Position().XY();
    const engine::GameObject* player = tfPlayer.Get();
    // Without a hero the target is the firing point itself, which leaves the facing as the only
    // direction handed to Shoot.
    const engine::Vec2 target = player != nullptr ? player->transform.Position().XY() : at;
    BulletEnemyManager::Shoot(objBullet, at, FacingDirection(), target, speedBullet, damageBullet,
                              forceCollisionBullet);
}

void EnemyNoMoveAndAttackBullet::EventAnimationEndAttackBullet() {
    // Without this test a late event would set a dead turret back to Idle and stop its death
    // timer.
    if (enemyState != EnemyState::Attack) return;
    enemyState = EnemyState::Idle;
    if (engine::Animator* a = animator.Get()) a->SetBool("isAttack", false);
}

void EnemyNoMoveAndAttackBullet::OnContactEnter(const engine::Contact& contact) {
    if (enemyState == EnemyState::Died || contact.otherObject == nullptr ||
        !IsPlayerBody(contact.otherObject))
        return;
    const engine::GameObject* player = tfPlayer.Get();
    // The known hero's position is preferred to that of the touched object, which serves as the
    // fallback.
    const float px = (player != nullptr ? player : contact.otherObject)->transform.Position().x;
    const float dx = GetTransform().Position().x - px;
    // The push leads away from the turret whichever way it faces: with the turret at 5 and the
    // hero at 3, dx is 2 and he is pushed left. A dx of 0 pushes him right.
    DamagePlayer(*contact.otherObject, damageCollision, dx > 0 ? engine::Vec2{-1, 0} : engine::Vec2{1, 0},
                 forceCollision);
}

void EnemyNoMoveAndAttackBullet::Wounded() {
    sound::PlaySFX(soundDamage);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("isHurt");
}

void EnemyNoMoveAndAttackBullet::Died() {
    // Cleared here because EventAnimationEndAttackBullet returns early once the state is Died and
    // would leave the flag set.
    if (engine::Animator* a = animator.Get()) a->SetBool("isAttack", false);
    BeginDeath(DeathFall::Gravity, soundDie);
}

SILKLINE_COMPONENT(EnemyNoMoveAndAttackBullet) {
    SILKLINE_RUNTIME(tfPlayer);
    SILKLINE_FIELD(timeChangeDirection);
    SILKLINE_RUNTIME(timeChangeDirectionCurrent);
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(forceCollision);
    SILKLINE_FIELD(limitTimeAttack);
    SILKLINE_FIELD(tfPointAttackBullet);
    SILKLINE_FIELD(objBullet);
    SILKLINE_FIELD(speedBullet);
    SILKLINE_FIELD(damageBullet);
    SILKLINE_FIELD(forceCollisionBullet);
    SILKLINE_FIELD(soundAttackBullet);
    SILKLINE_FIELD(soundDamage);
    SILKLINE_FIELD(soundDie);
    SILKLINE_RUNTIME(isActiCheckPoint);
    SILKLINE_RUNTIME(isObjectActivited);
    SILKLINE_RUNTIME(timeAttack);
    SILKLINE_RUNTIME(timeAttackCurrent);
    SILKLINE_RUNTIME(timeDieCurrent);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(NotificationPointAcitivited);
    SILKLINE_METHOD(ObjectActivited);
    SILKLINE_METHOD(EventAnimationAttackBullet);
    SILKLINE_METHOD(EventAnimationEndAttackBullet);
}

}  // namespace silkline
