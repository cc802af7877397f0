#pragma once
// Takes a hit: damage health (0 deals none), pushed along directionAttack (a unit vector) with
// forceAction (0 pushes nothing). objDamage is whatever dealt it: an attacker, a bullet, a trap or
// the tip of the silk line.

#include "platform/base/Math.hpp"

namespace engine {
class GameObject;
}

namespace silkline {

class IObjectDamage {
public:
    virtual ~IObjectDamage() = default;

    virtual void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                              float forceAction) = 0;
};

}  // namespace silkline
