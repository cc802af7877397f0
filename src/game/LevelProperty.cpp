#include "game/LevelProperty.hpp"

#include <utility>

namespace silkline {

LevelProperty::LevelProperty(std::string nameLevelValue, std::string notificationValue,
                             SpriteRef bGLoadingLevelValue)
    : LevelProperty(std::move(nameLevelValue), std::move(notificationValue), std::move(bGLoadingLevelValue),
                    true, 0, 0) {}

LevelProperty::LevelProperty(std::string nameLevelValue, std::string notificationValue,
                             SpriteRef bGLoadingLevelValue, bool isLockValue, std::int32_t pointValue,
                             std::int32_t starValue)
    : nameLevel(std::move(nameLevelValue)),
      notification(std::move(notificationValue)),
      bGLoadingLevel(std::move(bGLoadingLevelValue)),
      isLock(isLockValue),
      point(pointValue),
      star(starValue) {}

void LevelProperty::UnlockLevel() {
    isLock = false;
    point = 0;
    star = 0;
}

void LevelProperty::UpdateReward(std::int32_t pointValue, std::int32_t starValue) {
    if (pointValue > point) {
        point = pointValue;
        star = starValue;
    }
}

}  // namespace silkline
