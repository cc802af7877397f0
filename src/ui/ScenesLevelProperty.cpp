/*
 * Runs one level button: ShowProperty stores the lock state and sets the pictures, and
 * LoadingLevel reads that state when the button is pressed. The level's own data goes to the game
 * manager as a LevelProperty built at each call.
 */
#include "ui/ScenesLevelProperty.hpp"

#include "game/GameManager.hpp"
#include "game/Sound.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/UIImage.hpp"

namespace silkline {

LevelProperty ScenesLevelProperty::levelProperty() const {
    return LevelProperty(nameLevel, notification, bGLoadingLevel);
}

void ScenesLevelProperty::LoadingLevel() {
    if (isLockLevel) return;
    if (GameManager* gm = GameManager::instance.Get()) gm->LoadingNewLevel(levelProperty());
    // Outside the game manager check, so the click is requested even when no level can be loaded.
    sound::PlaySFX(aCButtonLevel);
}

void ScenesLevelProperty::ShowProperty(std::int32_t star, bool isLock) {
    isLockLevel = isLock;
    if (isLock) {
        if (engine::UIImage* lock = imageLevelLock.Get()) lock->SetEnabled(true);
        return;
    }
    if (engine::UIImage* lock = imageLevelLock.Get()) lock->SetEnabled(false);
    engine::GameObject* pictures[] = {objShowOneStar.Get(), objShowTwoStar.Get(), objShowThreeStar.Get()};
    // All three go off first, so a picture from an earlier call cannot stay beside the new one.
    for (engine::GameObject* picture : pictures) {
        if (picture != nullptr) picture->SetActive(false);
    }
    // Guards the index below: 2 stars pick pictures[1], while 0 or 4 would fall outside the array.
    if (star >= 1 && star <= 3) {
        if (engine::GameObject* shown = pictures[star - 1]) shown->SetActive(true);
    }
}

SILKLINE_COMPONENT(ScenesLevelProperty) {
    SILKLINE_FIELD(nameLevel);
    SILKLINE_FIELD(notification);
    SILKLINE_FIELD(bGLoadingLevel);
    SILKLINE_FIELD(imageLevelLock);
    SILKLINE_FIELD(objShowOneStar);
    SILKLINE_FIELD(objShowTwoStar);
    SILKLINE_FIELD(objShowThreeStar);
    SILKLINE_FIELD(aCButtonLevel);
    SILKLINE_RUNTIME(isLockLevel);
    SILKLINE_METHOD(LoadingLevel);
}

}  // namespace silkline
