// The level list and the gold: the list follows every unlock and result, and the save record
// follows the list.
#include "game/GameManager.hpp"

#include <algorithm>
#include <limits>

namespace silkline {

namespace {
std::size_t Index(std::int32_t level) {
    return static_cast<std::size_t>(level - 1);
}
}  // namespace

std::int32_t GameManager::GetNumberLevelProperty() const {
    return static_cast<std::int32_t>(listLevelProperty.size());
}

LevelProperty* GameManager::GetLevelProperty(std::int32_t level) {
    if (level < 1 || level > GetNumberLevelProperty()) return nullptr;
    return &listLevelProperty[Index(level)];
}

std::int32_t GameManager::GetStarLevelProperty(std::int32_t level) const {
    if (level < 1 || level > GetNumberLevelProperty()) return 0;
    return listLevelProperty[Index(level)].GetStar();
}

bool GameManager::CheckLockLevelProperty(std::int32_t level) const {
    if (level < 1 || level > GetNumberLevelProperty()) return true;
    return listLevelProperty[Index(level)].GetLock();
}

void GameManager::AddLevelPropertyAtStartGame(std::int32_t level, const LevelProperty& levelProperty) {
    bool isLock = true;
    std::int32_t point = 0;
    std::int32_t star = 0;
    if (level >= 1 && static_cast<std::int32_t>(gameData.data.size()) >= level) {
        isLock = false;
        point = gameData.data[Index(level)].point;
        star = gameData.data[Index(level)].star;
    }
    listLevelProperty.emplace_back(levelProperty.nameLevel, levelProperty.notification,
                                   levelProperty.bGLoadingLevel, isLock, point, star);
}

void GameManager::UnlockNewLevelProperty(std::int32_t levelUnlock) {
    if (levelUnlock < 1 || levelUnlock > GetNumberLevelProperty()) return;
    LevelProperty& entry = listLevelProperty[Index(levelUnlock)];
    if (!entry.GetLock()) return;
    entry.UnlockLevel();
    AddLevelInGameData(levelUnlock);
}

void GameManager::AddLevelInGameData(std::int32_t levelUnlock) {
    // One entry only, whatever the gap: levels open one after another.
    if (static_cast<std::int32_t>(gameData.data.size()) < levelUnlock) gameData.data.emplace_back();
}

void GameManager::UpdateRewardLevelProperty(std::int32_t level, std::int32_t point, std::int32_t star) {
    // A level scene run on its own, without the menu, has no entry: nothing is recorded.
    if (level < 1 || level > GetNumberLevelProperty()) return;
    LevelProperty& entry = listLevelProperty[Index(level)];
    if (entry.GetLock()) return;
    entry.UpdateReward(point, star);
    UpdateStarInGameData(level, entry.GetStar());
    UpdatePointInGameData(level, entry.GetPoint());
}

void GameManager::UpdateStarInGameData(std::int32_t level, std::int32_t star) {
    // After ResetData in the same run the record may be shorter than the list.
    if (level < 1 || level > static_cast<std::int32_t>(gameData.data.size())) return;
    gameData.data[Index(level)].star = star;
}

void GameManager::UpdatePointInGameData(std::int32_t level, std::int32_t point) {
    if (level < 1 || level > static_cast<std::int32_t>(gameData.data.size())) return;
    gameData.data[Index(level)].point = point;
}

namespace {
// Gold stays a 32-bit amount; a sum past its range stops at the edge instead of wrapping round.
std::int32_t ClampGold(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::int32_t GameManager::GetGold() const {
    return gameData.gold;
}
void GameManager::PlusGold(std::int32_t gold) {
    gameData.gold = ClampGold(std::int64_t{gameData.gold} + gold);
}
// No lower bound: the shop checks the price first.
void GameManager::LossGold(std::int32_t gold) {
    gameData.gold = ClampGold(std::int64_t{gameData.gold} - gold);
}

}  // namespace silkline
