#pragma once
// One level button of the level selection: the level's scene, its
// loading-screen hint and picture, and the lock and star pictures that show how
// far the player got.

#include <cstdint>
#include <string>

#include "core/BehaviourSample.hpp"
#include "game/LevelProperty.hpp"
#include "game/Sound.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/AssetRef.hpp"

namespace engine {
class UIImage;
}

namespace silkline {

class ScenesLevelProperty final : public BehaviourSample {
public:
    std::string nameLevel;
    std::string notification;
    engine::AssetRef<engine::Sprite> bGLoadingLevel;
    engine::Handle<engine::UIImage> imageLevelLock;
    engine::Handle<engine::GameObject> objShowOneStar;
    engine::Handle<engine::GameObject> objShowTwoStar;
    engine::Handle<engine::GameObject> objShowThreeStar;
    SoundClipRef aCButtonLevel;
    bool isLockLevel = false;

    // A fresh entry for the level list: this button's scene, hint and picture,
    // locked, no result.
    [[nodiscard]] LevelProperty levelProperty() const;
    // Button: loads the level behind the loading screen, unless it is locked.
    void LoadingLevel();
    // A locked level shows its lock (its star pictures stay as they were); an
    // open one hides the lock and shows the picture for 1, 2 or 3 stars, or none
    // for any other count.
    void ShowProperty(std::int32_t star, bool isLock);
};

}  // namespace silkline
