#pragma once
// The Joker's clown box: it drops, lands, and once it rests it waits; it springs open when its
// wait is over or the hero comes within rangeAttack. Open, its spring punches straight up from
// tfPointAttack, hurting the hero's body on every step it reaches it. The hero walks through the
// box; a touch of the silk line knocks it away, open or closed.

#include "core/BehaviourSample.hpp"
#include "core/IObjectDamage.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"

namespace silkline {

class BoxBossJoker final : public BehaviourSample, public IObjectDamage {
public:
    float timeWait = 5;
    float lengthAttack = 1;
    engine::Handle<engine::GameObject> tfPointAttack;
    SoundClipRef acOpenBox;
    float damage = 0;
    float rangeAttack = 0;
    float forceAction = 0;
    float timeWaitCurrent = 0;
    bool isAttack = false;
    engine::RaycastHit hit;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::RigidBody> rig;

    // Still falling while the body moves up or down faster than this (a resting body jitters).
    static constexpr float kRestSpeed = 0.01f;

    void AddPropertyBox(float damageBox, float rangeAttackBox, float forceBox);
    void Attack();
    void Destroy();
    void ObjectDamage(engine::GameObject* objDamage, float damageTaken, engine::Vec2 directionAttack,
                      float forceTaken) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
};

}  // namespace silkline
