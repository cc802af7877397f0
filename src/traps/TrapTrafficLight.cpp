/*
 * Each new contact passes the play gate and the hero's body test, so his silk line makes no sound
 * here.
 */
#include "traps/TrapTrafficLight.hpp"

#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapTrafficLight::OnContactEnter(const engine::Contact& contact) {
    if (traps::Playing() && traps::IsHeroBody(contact.otherObject)) sound::PlaySFX(acCollision);
}

SILKLINE_COMPONENT(TrapTrafficLight) {
    SILKLINE_FIELD(acCollision);
}

}  // namespace silkline
