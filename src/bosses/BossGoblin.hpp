#pragma once
// The Rooftops' goblin: a pop-up boss that never walks. Each arena trigger calls it out of a
// chimney at the trigger's point; there it throws a bullet at where the hero stands every
// timeAttack seconds it spends idle, and after timeAppear seconds on stage it vanishes in a puff,
// to pop up at the next trigger. A second trigger while it is out is ignored. Touching it hurts
// and pushes the hero straight away from its middle. Only the silk line hurts it.
//
// Its animations drive it: the appear and throw animations end by calling
// EventAniamtionChangBossState(Idle), the throw frame calls BossAttack, the end of the vanishing
// puff calls BossHide. Its time on stage is not reset when it pops up again: it counts on through
// the puff, so every later stay is shorter by the length of the puff.
//
// The bullets it threw never outlive it: they are gone when it dies or the hero dies.

#include <vector>

#include "bosses/BossManager.hpp"
#include "enemies/BulletTemplate.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace silkline {

class BossGoblin final : public BossManager, public engine::ILoadCheck {
public:
    float Hp = 100;
    float timeAttack = 1;
    float timeAppear = 3;
    float speedBullet = 2;
    float damageBullet = 10;
    float forceAction = 200;
    engine::Handle<engine::GameObject> tfPointAtack;
    BulletTemplate objBullet;
    SoundClipRef aCAttackBullet;
    SoundClipRef aCUndergoDamage;
    SoundClipRef aCDie;
    // The puff it comes out of and the one it vanishes in.
    SoundClipRef aCAppear;
    SoundClipRef aCDisappear;
    float timeAttackCurrent = 0;
    float timeAppearCurrent = 0;
    engine::Handle<engine::CircleCollider> collision;
    engine::Handle<engine::Animator> animator;

    void BossAppear(engine::Vec2 local) override;
    void BossDisappear() override;
    void BossAttack() override;
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void LossHp() override;
    void BossDie() override;
    [[nodiscard]] float HitPoints() const override { return Hp; }

    void EventAniamtionChangBossState(BossState state);
    void BossHide();

    // Bullets of its throws still in the air.
    [[nodiscard]] std::size_t BulletsInAir() const;

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;
    void CheckLoadedInScene(const std::vector<engine::GameObject*>& roots,
                            std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const engine::Contact& contact) override;

private:
    void ClearBullets();
    void SetCollision(bool on);
    std::vector<engine::Handle<engine::GameObject>> bullets_;
};

}  // namespace silkline
