#pragma once
// A spring pad: the hero landing on it is launched by forceSpring (his fall is stopped first, so
// every landing gives the same launch), the pad bounces and twangs.

#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class TrapSpring final : public TrapManager {
public:
    // A force acting for one physics step on the hero's body (velocity change = force x step / mass).
    engine::Vec2 forceSpring{};
    SoundClipRef aCSpring;
    engine::Handle<engine::Animator> animator;

    void OnCollisionBelowEnter(engine::GameObject* objCollision, float damage) override;
    // The end of the bounce animation.
    void EventAnimationEndSpring();

protected:
    void OnCreate() override;
};

}  // namespace silkline
