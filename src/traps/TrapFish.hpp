#pragma once
// A fish that leaps out of the water and dives back, facing the way it goes, and bites the hero
// it touches; the silk tip knocks it out, and a checkpoint restart brings it back, leaping again
// unless it waits for an activation point.

#include "traps/TrapMoveVerticalDirection.hpp"

namespace silkline {

class TrapFish final : public TrapMoveVerticalDirection {
public:
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void ResetObject() override;
};

}  // namespace silkline
