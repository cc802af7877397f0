#pragma once
// A bomb that blows up when the hero touches it: he is hurt and thrown away from it, the bomb's
// collider goes at once and its explosion plays, and the animation's end takes the bomb away.
// It is not put back by a checkpoint restart.

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class TrapBomb final : public BehaviourSample {
public:
    float damage = 0;
    float forcePushOut = 0;
    engine::Handle<engine::Animator> animator;
    // The bang, heard as the explosion starts.
    SoundClipRef aCExplossion;

    // The end of the explosion animation.
    void EventAnimationHideBomb();

protected:
    void OnCreate() override;
    void OnContactEnter(const engine::Contact& contact) override;
};

}  // namespace silkline
