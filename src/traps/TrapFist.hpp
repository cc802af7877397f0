#pragma once
// A stone fist on a piston: it rises height above its rest point and slams back down, stroke after
// stroke, its speed shaped over each stroke by the animation curve. The slam is heard only while
// the fist is on screen, and a hero it strikes is hurt and shoved aside. A stroke in progress runs
// to its end whatever the game status; only the next one waits for play.

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Curve.hpp"
#include "platform/base/Math.hpp"

namespace silkline {

class TrapFist final : public BehaviourSample {
public:
    float damage = 0;
    float forcePushOut = 0;
    // Scales the curve's speed; the curve is sampled once per frame at physics-step increments.
    float speedCombo = 0;
    engine::AnimationCurve animation;
    float height = 0;
    SoundClipRef hitSound;
    bool isStart = false;
    engine::Vec3 localEntry{};
    engine::Vec3 localTarget{};
    bool isSoundPlay = false;

    // Closer than this to the end of a stroke counts as there.
    static constexpr float kArrival = 0.1f;

protected:
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnEnterView() override;
    void OnLeaveView() override;
    void OnContactEnter(const engine::Contact& contact) override;

private:
    engine::Routine Thrashing();
};

}  // namespace silkline
