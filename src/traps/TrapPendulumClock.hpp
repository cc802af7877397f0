#pragma once
// A pendulum hung from its object's origin that swings between -angleRotation and +angleRotation
// degrees during play and knocks the hero it strikes down with a fixed push. Put its collider on
// the same object, offset down to the weight, so the collider swings with it. An amplitude of 180
// degrees or more never turns back: the pendulum goes round and round.

#include "traps/TrapManager.hpp"

namespace silkline {

class TrapPendulumClock final : public TrapManager {
public:
    float damage = 0;
    float speedRotation = 0;
    float angleRotation = 0;
    // The way it swings now (true: counter-clockwise); the level's value is the first swing.
    bool isMoveRight = false;

    // The push the weight gives the hero, straight down.
    static constexpr float kForceStrike = 100;

protected:
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;
};

}  // namespace silkline
