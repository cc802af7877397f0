/*
 * Starts the timed energy effect on the player's properties when the orb is granted.
 */
#include "items/ItemsEnergy.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline {

void ItemsEnergy::GrantItems() {
    PlayerManager* pm = PlayerManager::instance.Get();
    PlayerProperty* property = pm != nullptr ? pm->playerProperty.Get().Get() : nullptr;
    // Either the player manager or its property object can be absent; the orb then has no effect.
    if (property == nullptr) return;
    property->StartEffectItemsEnergy(timeEffect);
}

SILKLINE_COMPONENT(ItemsEnergy) {
    SILKLINE_FIELD(timeEffect);
    SILKLINE_FIELD(aCEatEnergy);
    SILKLINE_FIELD(objSparkle);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
