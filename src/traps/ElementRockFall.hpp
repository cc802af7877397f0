#pragma once
// One rock of a rock fall. It hangs still until its rock fall is set off, then drops along
// directionDrop (in its own axes) and shatters on the first thing it meets outside the "Trap"
// layer; landing on the hero hurts him without a push. Give it a dynamic RigidBody with gravity
// scale 0 (it is moved by the game, the body only lets it meet the ground) and a collider that
// starts switched off. A checkpoint restart hangs it back up, whole.

#include "platform/anim/Animator.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Collider.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class ElementRockFall final : public TrapManager {
public:
    float damageTrap = 0;
    engine::Vec2 directionDrop{0, -1};
    float speedMove = 0;
    bool isMove = false;
    engine::Vec2 localEntry{};
    engine::Handle<engine::Collider> collider;
    engine::Handle<engine::Animator> animator;

    void ObjectActivited() override;
    void ResetObject() override;
    void OnCollisionColliderEnter(engine::GameObject* objCollision, float damage) override;
    // The end of the shatter animation.
    void HideObject();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const engine::Contact& contact) override;

private:
    void Shatter();
    bool shattered_ = false;
};

}  // namespace silkline
