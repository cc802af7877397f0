/*
 * Adds a knockout to the vertical mover: a hit merely deactivates the object, whatever its source
 * or damage, and ResetObject activates it again after the base class's own reset.
 */
#include "traps/BabyMoveVertical.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void BabyMoveVertical::ObjectDamage(engine::GameObject* /*objDamage*/, float /*damage*/,
                                    engine::Vec2 /*directionAttack*/, float /*forceAction*/) {
    Object().SetActive(false);
}

void BabyMoveVertical::ResetObject() {
    TrapMoveVertical::ResetObject();
    Object().SetActive(true);
}

SILKLINE_COMPONENT(BabyMoveVertical) {
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
