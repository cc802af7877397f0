#pragma once
// A jack-in-the-box: the hero walking into it or bumping it from below makes the clown spring
// out. The box itself hurts no one; the silk tip knocks it away for good, other hits do nothing.

#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Handle.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class TrapBoxClown final : public TrapManager {
public:
    engine::Handle<engine::Animator> animator;
    // The crank and pop of the lid, once per spring of the clown.
    SoundClipRef aCBoxClown;

    void OnCollisionUpperEnter(engine::GameObject* objCollision, float damage) override;
    void OnCollisionForwardEnter(engine::GameObject* objCollision, float damage) override;
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    // The end of the clown's spring: the lid closes and the box is ready again.
    void EventAnimationEndAttack();

protected:
    void OnCreate() override;

private:
    void Attack();
};

}  // namespace silkline
