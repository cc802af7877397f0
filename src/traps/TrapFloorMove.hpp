#pragma once
// A platform that shuttles between a left and a right limit marker for ever and carries the hero
// standing on it. It has no activation and is not put back by a checkpoint restart.

#include "core/CollisionObject.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class TrapFloorMove final : public CollisionObject {
public:
    float speedMove = 0;
    engine::Handle<engine::GameObject> tfLimitLeft;
    engine::Handle<engine::GameObject> tfLimitRight;
    // The level's value is the way it sets off.
    bool isMoveRight = false;

    void OnCollisionBelowEnter(engine::GameObject* objCollision, float damage) override;
    void OnCollisionBelowExit(engine::GameObject* objCollision, float damage) override;

protected:
    void OnBegin() override;
    void OnPhysicsStep() override;

private:
    bool limitsSet_ = false;
};

}  // namespace silkline
