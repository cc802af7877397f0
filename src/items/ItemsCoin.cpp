/*
 * Adds the coin's value to the level's count when the pickup is granted; without a level manager
 * it adds nothing.
 */
#include "items/ItemsCoin.hpp"

#include "level/GameLevelManager.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void ItemsCoin::GrantItems() {
    if (GameLevelManager* level = GameLevelManager::instance.Get()) level->PlusCoin(coin);
}

SILKLINE_COMPONENT(ItemsCoin) {
    SILKLINE_FIELD(coin);
    SILKLINE_FIELD(aCEatCoin);
    SILKLINE_FIELD(objSparkle);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
