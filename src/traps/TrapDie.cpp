#include "traps/TrapDie.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerProperty.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapDie::OnOverlapStay(engine::Collider& other) {
    engine::GameObject& hero = other.Object();
    if (!traps::IsHeroBody(&hero)) return;
    // Straight to the health: no push, and no damage event a shield could cancel.
    if (auto* property = hero.GetComponent<PlayerProperty>()) property->LossHp(kDamageKill);
}

SILKLINE_COMPONENT(TrapDie) {}

}  // namespace silkline
