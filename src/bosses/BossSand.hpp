#pragma once
// The sand boss of the Dunes: it stands where its trigger calls it, turns to face the hero every
// three seconds and, at a random time within limitTimeAttack, either stomps (a sand saw glides
// under the sand to the spot below the hero and springs up there) or throws a sand wheel that
// rolls out in front of it and bursts. A hero touching it is hurt. Its crust turns everything but
// the silk tip: other hits glance off, shown by objGlance. It leaves after timeAppear seconds on
// stage, counted across appearances, and a killing hit throws it to the side the hit came from.
//
// Its saws and wheels never outlive the fight: they go when it dies, leaves, or the hero dies.

#include <vector>

#include "bosses/BossManager.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/LoadCheck.hpp"
#include "platform/scene/TemplateRef.hpp"

namespace silkline {

class BossSand final : public BossManager, public engine::ILoadCheck {
public:
    float Hp = 100;
    float damageCollision = 10;
    engine::TemplateRef objTrapSandSaw;
    float damageTrapSand = 10;
    float speedMoveTrapSand = 2;
    engine::Handle<engine::GameObject> tfpointAttackStomping;
    engine::TemplateRef objTrapCircleSand;
    engine::Handle<engine::GameObject> tfpointAttackCircleSand;
    float damageCircleSand = 10;
    float speedMovecircleSand = 3;
    float distanceTrapCircleMove = 5;
    float timeAppear = 15;
    engine::Vec2 limitTimeAttack{2, 3};
    SoundClipRef aCAttackII;
    SoundClipRef aCAttackI;
    SoundClipRef aCUndergoDamage;
    SoundClipRef aCDie;
    // The glint over the crust shown for timeHurt when a hit glances off, and its clink.
    engine::Handle<engine::GameObject> objGlance;
    SoundClipRef aCGlance;
    float timeDirectionPlayer = 0;
    float timeDirectionPlayerCurrent = 0;
    float timeAttack = 0;
    float timeAttackCurrent = 0;
    float timeAppearCurrent = 0;
    engine::Handle<engine::CapsuleCollider> collider;
    engine::Handle<engine::RigidBody> rig;
    engine::Handle<engine::Animator> animator;

    void BossAppear(engine::Vec2 local) override;
    void BossDisappear() override;
    void BossAttack() override;
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void LossHp() override;
    void BossDie() override;
    [[nodiscard]] float HitPoints() const override { return Hp; }

    void EventAniamtionEndAppear();
    void EventAnimationEndDispapear();
    void EventAnimationEndAttackI();
    void EventAnimationEndAttackII();

    // The saws and wheels of this fight still in the scene.
    [[nodiscard]] std::vector<engine::GameObject*> Hazards() const;

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const engine::Contact& contact) override;

private:
    engine::GameObject* SpawnAt(const engine::TemplateRef& source, const engine::GameObject* point);
    void ClearHazards();
    void Glance();
    std::vector<engine::Handle<engine::GameObject>> hazards_;
    float timeGlanceCurrent_ = 0;
};

}  // namespace silkline
