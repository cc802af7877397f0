#pragma once
// The spiny walker: it hurts the hero on any touch, from the front, the back or from above (its
// spines make a stomp useless), pushing him along its facing, and it keeps walking. Only the silk
// shot and the energy aura beat it.
//
// Its animator: "isMove" while it walks, "isHurt" (a trigger) at a wound and "isDie" at its death.

#include "enemies/EnemyManager.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorParam.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class EnemyMoveLandNoDamageHeader final : public EnemyManager {
public:
    float damageCollision = 0;
    float forceCollision = 0;
    SoundClipRef soundDamage;
    SoundClipRef soundDie;
    bool isActiCheckPoint = false;
    float timeDieCurrent = 0;
    engine::Handle<engine::Animator> animator;

    void NotificationPointAcitivited() override;
    void ObjectActivited() override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void Wounded() override;
    void Died() override;

private:
    engine::AnimatorParam paramMove{"isMove"};
};

}  // namespace silkline
