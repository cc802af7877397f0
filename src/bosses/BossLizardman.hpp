#pragma once
// The Lizardman: a walking boss. Its trigger's point becomes the middle of its range, and it walks
// left and right on the ground within limitBossAction of it. Three ways to attack: a claw swipe at
// what stands right in front of it, a spit aimed at the hero, and a vanishing step (it sinks out of
// sight and comes up at another x inside its range). A hero on its head is hurt and thrown up, one
// under its feet is crushed. It leaves after its time on stage and comes back at the next trigger.

#include <vector>

#include "bosses/BossManager.hpp"
#include "enemies/BulletTemplate.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace silkline {

class BossLizardman final : public BossManager, public engine::ILoadCheck {
public:
    float hP = 100;
    float damageCollision = 10;
    float damageAttackHand = 15;
    float timeBossAppear = 20;
    float limitBossAction = 5;
    float speedMove = 5;
    float limitAttackRange = 5;
    float distanceMinCheckPlayer = 0.5f;
    float damageBullet = 10;
    float speedBullet = 6;
    float forcePushOutBullet = 100;
    engine::Handle<engine::GameObject> tfPointAttackBullet;
    BulletTemplate objBulletBossLizardman;
    engine::Handle<engine::GameObject> tfPointCheckForward;
    engine::Handle<engine::GameObject> tfPointCheckHead;
    engine::Handle<engine::GameObject> tfPointCheckLeg;
    engine::Vec2 limitTimeIdle{2, 3};
    SoundClipRef aCAttackBullet;
    SoundClipRef aCAttackNear;
    SoundClipRef aCUndergoDamage;
    SoundClipRef aCDie;
    // Heard as it sinks into the mud for a vanishing step.
    SoundClipRef aCTeleport;
    engine::Vec2 localEntry{};
    engine::Vec2 localTarget{};
    float timeIdle = 0;
    float timeIdleCurrent = 0;
    float timeBossAppearCurrent = 0;
    engine::Handle<engine::CapsuleCollider> collider;
    engine::Handle<engine::RigidBody> rig;
    engine::Handle<engine::Animator> animator;

    void ChangeBossState(BossState state) override;
    void BossAppear(engine::Vec2 local) override;
    void BossDisappear() override;
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void LossHp() override;
    void BossDie() override;
    [[nodiscard]] float HitPoints() const override { return hP; }

    void BossAction();
    void BossAttackRangePlayer();
    void BossMove(engine::Vec2 target);
    void BossAttackNear();
    void BossAttackRange(engine::Vec2 target);
    void BossTeleport(engine::Vec2 target);

    void EventAniamtionEndAppear();
    void EventAnimationEndDispapear();
    void EventAnimationAttackNearDamage();
    void EventAnimationEndAttackNear();
    void EventAnimationAttackRange();
    void EventAnimationEndAttackRange();
    void EventAnimationEndBossHide();
    void EventAnimationEndBossShow();

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;

private:
    [[nodiscard]] float ClampToRange(float x) const;
    void Face(float x);
    void DrawIdleTime();
};

}  // namespace silkline
