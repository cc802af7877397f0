#pragma once
// The sand saw of the Dunes boss. A stomp sends it gliding under the sand, harmless, to the spot
// below the hero; there it springs up (its animation switches the blade's collider on), cuts a
// hero standing in it and sinks away again. The boss hands it everything at launch.

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"

namespace engine {
class Animator;
class BoxCollider;
class Collider;
}  // namespace engine

namespace silkline {

class TrapSandSaw final : public BehaviourSample {
public:
    void StartTrapSandSaw(engine::Vec2 directionMove, engine::Vec2 localTarget, float speedMove, float damage,
                          float forceCollision);
    // Animation events: the blade sinks, then the spent saw goes.
    void DisAppear();
    void DestroyGameObj();

    float damage = 10;
    float forceCollision = 200;
    float speedMove = 2;
    engine::Vec2 directionMove{};
    engine::Vec2 localTarget{};
    bool isMove = false;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::BoxCollider> boxCollider;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;
};

}  // namespace silkline
