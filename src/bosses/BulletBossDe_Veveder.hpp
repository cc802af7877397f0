#pragma once
// A bolt from the octopus's own hands: flies straight at its aim with no limit of range or time
// until it touches something. The hero's body is hurt; anything else just stops it. Either way it
// plays its break ("isDestroy") and is removed at the end of that animation.

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace silkline {

class BulletBossDe_Veveder final : public BehaviourSample {
public:
    engine::Vec2 directionMove{};
    float speedMove = 1;
    float damage = 10;
    bool isMove = false;
    engine::Handle<engine::Collider> collider;
    engine::Handle<engine::Animator> animator;

    void BulletPlayAttack(engine::Vec2 localTarget, float speed, float damageBullet);
    void EventAnimatorEndHide();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;
};

}  // namespace silkline
