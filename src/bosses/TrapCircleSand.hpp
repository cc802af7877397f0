#pragma once
// The sand wheel of the Dunes boss: thrown out in front of it, it rolls along the ground to its
// end point (or for five seconds at most, should a wall hold it) and bursts there; its burst
// animation removes it. A hero it runs into is hurt and pushed away from it.

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"

namespace engine {
class Animator;
struct Contact;
}  // namespace engine

namespace silkline {

class TrapCircleSand final : public BehaviourSample {
public:
    void StartTrapCircleSand(engine::Vec2 directionMove, engine::Vec2 localTarget, float speedMove,
                             float damage, float forceCollision);
    // Animation event at the end of the burst.
    void DestroyObj();

    static constexpr float kTimeMoveMax = 5.0f;

    float damage = 10;
    float forceCollision = 300;
    float speedMove = 3;
    engine::Vec2 directionMove{};
    engine::Vec2 localTarget{};
    bool isMove = false;
    float timeMoveCurrent = 0;
    engine::Handle<engine::Animator> animator;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const engine::Contact& contact) override;

private:
    void Burst();
};

}  // namespace silkline
