/*
 * Starts the magnet effect on the hero, handing over the orb's own duration and radius.
 */
#include "items/ItemsMagnet.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline {

void ItemsMagnet::GrantItems() {
    PlayerManager* pm = PlayerManager::instance.Get();
    PlayerProperty* property = pm != nullptr ? pm->playerProperty.Get().Get() : nullptr;
    // With no hero the effect is dropped, yet TakeBy still uses the orb up and plays its sound.
    if (property == nullptr) return;
    property->StartEffectItemsMagnet(time, radiusEffect);
}

SILKLINE_COMPONENT(ItemsMagnet) {
    SILKLINE_FIELD(time);
    SILKLINE_FIELD(radiusEffect);
    SILKLINE_FIELD(aCEatMagnet);
    SILKLINE_FIELD(objSparkle);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
