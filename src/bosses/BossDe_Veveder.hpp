#pragma once
// The octopus of the Laboratory: a boss that stays where its trigger puts it. Every
// limitTimeAttack seconds it either throws bolts from its own two hands at about where the hero
// stands, or sends its robot hands out, one from each attack point the trigger hands over, to stab
// at the hero numberAttackHandRobot times each. A hero touching it is hurt. It leaves after
// timeAppear seconds of waiting, and a killing hit throws it to the side the hit came from.
//
// Its hands never outlive the fight: they are put away when it dies, leaves, or the hero dies,
// and its bolts in the air go with them.

#include <cstdint>
#include <vector>

#include "bosses/BossManager.hpp"
#include "enemies/BulletTemplate.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/LoadCheck.hpp"
#include "platform/scene/TemplateRef.hpp"

namespace silkline {

class BossDe_VevederHandRobotManager;

class BossDe_Veveder final : public BossManager, public engine::ILoadCheck {
public:
    float hP = 100;
    float damageCollision = 10;
    engine::Vec2 limitTimeAttack{4, 5};
    float timeAppear = 20;
    engine::TemplateRef objBulletDe_Veveder;
    engine::Handle<engine::GameObject> tfPointHandRight;
    engine::Handle<engine::GameObject> tfPointHandLeft;
    float damageBulletDe_Veveder = 10;
    float speedMovebulletDe_Veveder = 1;
    std::int32_t numberAttackHandRobot = 2;
    float damageHandRobot = 10;
    float speedMoveHandRobot = 1;
    engine::Handle<BossDe_VevederHandRobotManager> handRobotManager;
    SoundClipRef aCAttackHandRobot;
    SoundClipRef aCAttackHandBoss;
    SoundClipRef aCUndergoDamage;
    SoundClipRef aCDie;
    float timeAttack = 0;
    float timeAttackCurrent = 0;
    float timeAppearCurrent = 0;
    std::vector<engine::Vec2> listPointAttackHandRobot;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::RigidBody> rig;
    engine::Handle<engine::CapsuleCollider> collider;

    void BossAppear(engine::Vec2 local) override;
    void BossDe_VevederAppear(engine::Vec2 localAppear,
                              const std::vector<engine::Vec2>& listPointHandRobotAttack) override;
    void BossDisappear() override;
    void BossAttack() override;
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void LossHp() override;
    void BossDie() override;
    [[nodiscard]] float HitPoints() const override { return hP; }

    void EventAniamtionEndAppear();
    void EventAnimationEndDispapear();
    void EventAnimationEndAttackHandRobot();
    void EventAniamtionAttackHandRightBoss();
    void EventAniamtionAttackHandLefttBoss();
    void EventAnimationEndAttackHandDe_Veveder();
    void ChangeStateAtEndBossAttack(BossState state);

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const engine::Contact& contact) override;

private:
    void ShootFrom(engine::GameObject* point);
    // Hands put away and bolts in the air removed.
    void ClearAttacks();
    std::vector<engine::Handle<engine::GameObject>> bullets_;
};

}  // namespace silkline
