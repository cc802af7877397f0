#pragma once
// The turret: it stands where it was put, turns to face the hero every timeChangeDirection
// seconds and, at intervals drawn at random from limitTimeAttack, spits a bullet at him when he is
// less than 10 units away sideways. The attack animation fires the bullet at its firing frame
// (EventAnimationAttackBullet) and ends the attack at its last (EventAnimationEndAttackBullet).
// Touching the turret hurts the hero; killed, it drops and is gone 4 seconds later.
//
// Its animator: "isAttack" during an attack, "isHurt" (a trigger) at a wound and "isDie" at its
// death.

#include "enemies/BulletTemplate.hpp"
#include "enemies/EnemyManager.hpp"
#include "enemies/TimeRange.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class EnemyNoMoveAndAttackBullet final : public EnemyManager {
public:
    engine::Handle<engine::GameObject> tfPlayer;
    float timeChangeDirection = 2;
    float timeChangeDirectionCurrent = 0;
    float damageCollision = 0;
    float forceCollision = 0;
    TimeRange limitTimeAttack;
    engine::Handle<engine::GameObject> tfPointAttackBullet;
    BulletTemplate objBullet;
    float speedBullet = 0;
    float damageBullet = 0;
    float forceCollisionBullet = 0;
    SoundClipRef soundAttackBullet;
    SoundClipRef soundDamage;
    SoundClipRef soundDie;
    bool isActiCheckPoint = false;
    bool isObjectActivited = false;
    float timeAttack = 0;
    float timeAttackCurrent = 0;
    float timeDieCurrent = 0;
    engine::Handle<engine::Animator> animator;

    // The hero must be closer than this sideways for a shot attempt to fire.
    static constexpr float kRangeAttack = 10.0f;

    void NotificationPointAcitivited() override;
    void ObjectActivited() override;
    void EventAnimationAttackBullet();
    void EventAnimationEndAttackBullet();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void Wounded() override;
    void Died() override;
};

}  // namespace silkline
