/*
 * Lets any hit, whatever its source or damage, switch the vertical mover off until ResetObject
 * restores its motion state and switches it on again.
 */
#include "traps/TrapFish.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void TrapFish::ObjectDamage(engine::GameObject* /*objDamage*/, float /*damage*/,
                            engine::Vec2 /*directionAttack*/, float /*forceAction*/) {
    Object().SetActive(false);
}

void TrapFish::ResetObject() {
    TrapMoveVerticalDirection::ResetObject();
    Object().SetActive(true);
}

SILKLINE_COMPONENT(TrapFish) {
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
