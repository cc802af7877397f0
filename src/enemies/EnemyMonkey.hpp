#pragma once
// The swinging monkey: it hangs by a vine (a distance joint) from one anchor of a row and swings
// on gravity; each time a swing turns back it lets go and grabs the next anchor ahead, and at the
// last anchor of the row it turns round and swings back the other way. The vine sprite is turned
// every step to point at the anchor it hangs from. Touching it hurts the hero; killed, it drops
// its vine and falls.
//
// The monkey's origin is its hand, where the vine holds. The anchors are the direct children of
// tfSetPoint, from left to right, each with a (kinematic) rigid body; the joint starts on the first.
// For an even swing, space the anchors 2 x vine length x sin(start angle) apart and start the
// monkey that angle left of the first anchor, at the vine's length from it.
//
// Its animator: "isMove" while it swings, "isHurt" (a trigger) at a wound and "isDie" at its death.

#include <vector>

#include "enemies/EnemyManager.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorParam.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/DistanceJoint.hpp"

namespace silkline {

class EnemyMonkey final : public EnemyManager {
public:
    float damageCollision = 0;
    float forceCollision = 0;
    engine::Handle<engine::GameObject> tfRope;
    engine::Handle<engine::GameObject> tfSetPoint;
    SoundClipRef soundDamage;
    SoundClipRef soundDie;
    std::vector<engine::Handle<engine::GameObject>> listTfSetPoint;
    float localXLastFrame = 0;
    bool isActiCheckPoint = false;
    bool isMoveRight = true;
    float timeDieCurrent = 0;
    engine::Handle<engine::GameObject> tfSetPointCurrent;
    engine::Handle<engine::DistanceJoint> distanceJoint;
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
    void Swing();
    void Grab(engine::GameObject& anchor);
    void SetRopeAngle(float degrees);
    void SetBodyKinematic(bool kinematic);
    engine::AnimatorParam paramMove{"isMove"};
};

}  // namespace silkline
