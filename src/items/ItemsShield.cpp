/*
 * Starts the shield on the hero for timeEffect when the orb is taken.
 */
#include "items/ItemsShield.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline {

void ItemsShield::GrantItems() {
    PlayerManager* pm = PlayerManager::instance.Get();
    PlayerProperty* property = pm != nullptr ? pm->playerProperty.Get().Get() : nullptr;
    // With no hero to protect, the grant does nothing, though TakeBy still uses the orb up.
    if (property == nullptr) return;
    property->StartEffectShield(timeEffect);
}

SILKLINE_COMPONENT(ItemsShield) {
    SILKLINE_FIELD(timeEffect);
    SILKLINE_FIELD(aCEatItemsShield);
    SILKLINE_FIELD(objSparkle);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
