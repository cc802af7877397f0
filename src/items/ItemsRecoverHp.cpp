/*
 * Hands hpRecover to the hero's PlussHp when the pack is taken.
 */
#include "items/ItemsRecoverHp.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline {

void ItemsRecoverHp::GrantItems() {
    PlayerManager* pm = PlayerManager::instance.Get();
    PlayerProperty* property = pm != nullptr ? pm->playerProperty.Get().Get() : nullptr;
    // A missing hero or property component only skips the healing; TakeBy still hides the pack and
    // plays its sound.
    if (property == nullptr) return;
    property->PlussHp(hpRecover);
}

SILKLINE_COMPONENT(ItemsRecoverHp) {
    SILKLINE_FIELD(hpRecover);
    SILKLINE_FIELD(aCEatItemsHp);
    SILKLINE_FIELD(objSparkle);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
