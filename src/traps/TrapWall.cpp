/*
 * Turns each new contact with the hero's body or silk line into a sideways hit, which takes effect
 * only if the touched object has a damage receiver.
 */
#include "traps/TrapWall.hpp"

#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapWall::OnContactEnter(const engine::Contact& contact) {
    engine::GameObject* other = contact.otherObject;
    if (!traps::IsPlayerLayer(other)) return;
    traps::Hurt(*other, Object(), damage, traps::SidePushLeftOnTie(Object(), *other), forceAction);
}

SILKLINE_COMPONENT(TrapWall) {
    SILKLINE_FIELD(damage);
    SILKLINE_FIELD(forceAction);
}

}  // namespace silkline
