#pragma once
// The biting walker: every physics step it looks a hand's breadth ahead of its mouth, and a hero
// standing there is bitten (pushed along the walker's facing) and the walker turns away. It can be
// stomped: the hero landing on it deals his stomp damage and bounces up.
//
// Its animator: "isMove" while it walks, "isAttack" (a trigger) at a bite, "isHurt" (a trigger) at
// a wound and "isDie" at its death.

#include "enemies/AIEnemyMoveLand.hpp"
#include "enemies/EnemyManager.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorParam.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class EnemyMoveLandNoAttack final : public EnemyManager {
public:
    float forceCollision = 0;
    float damageCollision = 0;
    engine::Handle<engine::GameObject> tfPointDamageDirection;
    SoundClipRef soundDamage;
    SoundClipRef soundDie;
    bool isActiCheckPoint = false;
    float timeDieCurrent = 0;
    engine::Handle<AIEnemyMoveLand> aIEnemyMoveLand;
    engine::Handle<engine::Animator> animator;
    // What the bite probe found last (the hero's body or nothing).
    engine::Handle<engine::GameObject> hit;
    // The snap of the jaws, played by the bite animation.
    SoundClipRef soundAttack;

    void NotificationPointAcitivited() override;
    void ObjectActivited() override;
    void OnCollisionBelowEnter(engine::GameObject* objCollision, float damage) override;
    void EventAnimationSoundAttack();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void Wounded() override;
    void Died() override;

private:
    // How far ahead of the mouth a bite reaches.
    static constexpr float kBiteReach = 0.1f;
    engine::AnimatorParam paramMove{"isMove"};
};

}  // namespace silkline
