/*
 * Adds one life through the current level's PlussLife, which also redraws the life count; without
 * a level nothing is granted.
 */
#include "items/ItemsLife.hpp"

#include "level/GameLevelManager.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void ItemsLife::GrantItems() {
    if (GameLevelManager* level = GameLevelManager::instance.Get()) level->PlussLife(1);
}

SILKLINE_COMPONENT(ItemsLife) {
    SILKLINE_FIELD(aCEatLife);
    SILKLINE_FIELD(objSparkle);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
