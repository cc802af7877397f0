#pragma once
// The Joker's bomb: falls, and bursts when it touches the floor or the hero, or when its fuse
// runs out. The burst hurts everything that can take damage within rangeDamage, enemies (the
// Joker among them) spared, pushing each away from the bomb. The burst animation's end removes it.

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/RigidBody.hpp"

namespace silkline {

class BoomBossJoker final : public BehaviourSample {
public:
    float timeExplosion = 5;
    SoundClipRef acBoomExplossion;
    float damage = 0;
    float rangeDamage = 0;
    float forceAction = 0;
    float timeExplossionCurrent = 0;
    bool isBoomExplossion = false;
    engine::Handle<engine::RigidBody> rig;
    engine::Handle<engine::Animator> animator;

    void AddPropertyBoom(float damageBoom, float rangeDamageBoom, float forceBoom);
    void BoomExplossion();
    void EventAnimationEndExplossion();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;
};

}  // namespace silkline
