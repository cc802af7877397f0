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
    // A first finish without points still earns the stars the finish panel showed; otherwise only
    // a better score counts, and it brings its own stars, fewer or not.
    const bool firstStars = star == 0 && starValue > 0 && pointValue == point;
    if (pointValue > point || firstStars) {
        point = pointValue;
        star = starValue;
    }
}

}  // namespace silkline
