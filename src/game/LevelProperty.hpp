#pragma once
// One level as the menus and the loading screen see it: its scene name, the loading screen's hint
// and picture, whether it can be chosen yet, and its best result. Not saved: the level selection
// builds the list from its level buttons and the save data once per run.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/render/Sprite.hpp"
#include "platform/scene/AssetRef.hpp"
#include "platform/scene/FieldTraitsDecl.hpp"

namespace silkline {

using SpriteRef = engine::AssetRef<engine::Sprite>;

class LevelProperty final {
public:
    std::string nameLevel;
    std::string notification;
    SpriteRef bGLoadingLevel;

    // No name, hint or picture; unlocked, 0 points and 0 stars.
    LevelProperty() = default;
    // Locked, 0 points and 0 stars.
    LevelProperty(std::string nameLevelValue, std::string notificationValue, SpriteRef bGLoadingLevelValue);
    LevelProperty(std::string nameLevelValue, std::string notificationValue, SpriteRef bGLoadingLevelValue,
                  bool isLockValue, std::int32_t pointValue, std::int32_t starValue);

    [[nodiscard]] bool GetLock() const { return isLock; }
    [[nodiscard]] std::int32_t GetPoint() const { return point; }
    [[nodiscard]] std::int32_t GetStar() const { return star; }
    // Open for play, with no result yet.
    void UnlockLevel();
    // A strictly better score replaces points and stars together (fewer stars included); an equal
    // or lower one changes nothing, except that a level with no stars yet takes those of an
    // equal score (a first finish without points).
    void UpdateReward(std::int32_t pointValue, std::int32_t starValue);

private:
    friend struct engine::RecordFields<LevelProperty>;

    bool isLock = false;
    std::int32_t point = 0;
    std::int32_t star = 0;
};

}  // namespace silkline
