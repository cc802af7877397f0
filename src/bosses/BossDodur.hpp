#pragma once
// The Dodur: the weaver at the top of the Web Tower. A walking boss that acts within
// limitActionBoss of the point its trigger calls it to, and only while the hero is within
// limitDetectPlayer of that point; otherwise it walks home and waits there. Three attacks: a blow
// at what stands right in front of it, a ball of spun silk thrown at the hero, and the drag: it
// shoots a thread from its hand, and a hero the thread catches loses control and is reeled in to
// a blow that throws him away. A hero on its head is hurt and thrown up, one under its feet
// crushed. It leaves after its time on stage and comes back at the next trigger.
//
// Unlike the other walkers its art looks right at rotation (0, 0, 0); forward is its right vector.

#include <vector>

#include "bosses/BossManager.hpp"
#include "enemies/BulletTemplate.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace silkline {

class SilkSpriderBossDodur;

class BossDodur final : public BossManager, public engine::ILoadCheck {
public:
    float hP = 100;
    float timeBossAppear = 20;
    float damageCollision = 10;
    float limitActionBoss = 5;
    float limitDetectPlayer = 10;
    float speedMove = 3;
    engine::Vec2 limitTimeAction{3, 4};
    float damageAttackNear = 10;
    float distanceCheckDamageForward = 0.5f;
    float forcePushOutNear = 200;
    engine::Handle<engine::GameObject> tfPointCheckForward;
    float speedMoveBullet = 6;
    float damageBullet = 10;
    float forcePushOutBullet = 200;
    BulletTemplate objBullet;
    engine::Handle<engine::GameObject> tfPointAttackBullet;
    float speedMoveSilkDragDrop = 6;
    float lengthMaxSilk = 10;
    float damageAttackNearSilkDrop = 10;
    float forcePlayerUndergodDamageNearSilk = 400;
    engine::Handle<SilkSpriderBossDodur> silkSpriderBossDodur;
    engine::Handle<engine::GameObject> tfPointHandSilkDragDrop;
    engine::Handle<engine::GameObject> tfPointCheckHead;
    engine::Handle<engine::GameObject> tfPointCheckLeg;
    SoundClipRef aCAttackBullet;
    SoundClipRef aCAttackNear;
    SoundClipRef aCAttackSilkSpider;
    SoundClipRef aCUndergoDamage;
    SoundClipRef aCDie;
    float timeWaitAction = 0;
    float timeWaitActionCurrent = 0;
    engine::Vec2 localEntry{};
    engine::Vec2 localTarget{};
    float timeBossAppearCurrent = 0;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::RigidBody> rig;

    void ChangeBossState(BossState state) override;
    void BossAppear(engine::Vec2 localAppear) override;
    void BossDisappear() override;
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void LossHp() override;
    void BossDie() override;
    [[nodiscard]] float HitPoints() const override { return hP; }

    void BossAction();
    void DirectionLook(engine::Vec2 target);
    void BossMove(engine::Vec2 target);
    void BossAttackNear(engine::Vec2 target);
    void BossAttackBullet(engine::Vec2 target);
    void BossAtackSilkDragDrop(engine::Vec2 target);
    void StopAttackSilkDragDrop();

    void EventAniamtionEndAppear();
    void EventAnimationEndDispapear();
    void EventAnimationAttackNearDamage();
    void EventAnimationEndAttackNear();
    void EventAnimationAttackBullet();
    void EventAnimationEndAttackBullet();

    // Its forward direction: the transform's right vector.
    [[nodiscard]] engine::Vec2 ForwardDodur() const;

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;

private:
    void DrawWaitTime();
};

}  // namespace silkline
