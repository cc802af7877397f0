#pragma once
// The base of things the hero touches and damages: every touch and every hit is ignored unless a
// derived class overrides it.

#include "core/BehaviourSample.hpp"
#include "core/ICollisionObject.hpp"
#include "core/IObjectDamage.hpp"

namespace silkline {

class CollisionObject : public BehaviourSample, public ICollisionObject, public IObjectDamage {
public:
    void OnCollisionColliderEnter(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionColliderExit(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionForwardEnter(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionForwardStay(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionForwardExit(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionBelowEnter(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionBelowStay(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionBelowExit(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionUpperEnter(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionUpperStay(engine::GameObject* /*objCollision*/, float /*damage*/) override {}
    void OnCollisionUpperExit(engine::GameObject* /*objCollision*/, float /*damage*/) override {}

    void ObjectDamage(engine::GameObject* /*objDamage*/, float /*damage*/, engine::Vec2 /*directionAttack*/,
                      float /*forceAction*/) override {}
};

}  // namespace silkline
