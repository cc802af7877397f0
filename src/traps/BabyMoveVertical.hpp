#pragma once
// A small creature that bobs up and down between two limits like a vertical mover and hurts the
// hero it touches; any hit (the silk tip) knocks it out, and a checkpoint restart brings it back.

#include "traps/TrapMoveVertical.hpp"

namespace silkline {

class BabyMoveVertical final : public TrapMoveVertical {
public:
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void ResetObject() override;
};

}  // namespace silkline
