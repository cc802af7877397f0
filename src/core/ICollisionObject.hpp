#pragma once
// What an object does when the hero touches it: the hero's body (the Collider pair, from its own
// contacts, without Stay) and its three probes ahead, below and above. objCollision is the hero's
// character object; damage is the hero's collision damage for that side.

namespace engine {
class GameObject;
}

namespace silkline {

class ICollisionObject {
public:
    virtual ~ICollisionObject() = default;

    virtual void OnCollisionColliderEnter(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionColliderExit(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionForwardEnter(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionForwardStay(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionForwardExit(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionBelowEnter(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionBelowStay(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionBelowExit(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionUpperEnter(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionUpperStay(engine::GameObject* objCollision, float damage) = 0;
    virtual void OnCollisionUpperExit(engine::GameObject* objCollision, float damage) = 0;
};

}  // namespace silkline
