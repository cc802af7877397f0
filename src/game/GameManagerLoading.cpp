// The three ways into another scene, all through the loading screen on the game manager's object.
#include "game/GameManager.hpp"
#include "game/LoadingScenesLevel.hpp"
#include "platform/base/Log.hpp"

namespace silkline {

namespace {
LoadingScenesLevel* Screen() {
    LoadingScenesLevel* screen = LoadingScenesLevel::instance.Get();
    if (screen == nullptr)
        engine::LogError("no loading screen on the game manager: the scene change is ignored");
    return screen;
}
}  // namespace

void GameManager::LoadingMainMenu() {
    if (LoadingScenesLevel* screen = Screen()) screen->ShowLoading("Main Menu", SpriteRef{}, "Menu");
}

void GameManager::LoadingNewLevel(std::int32_t level) {
    // The screens only offer levels the list has; any other number loads nothing.
    const LevelProperty* entry = GetLevelProperty(level);
    if (entry == nullptr) return;
    LoadingNewLevel(*entry);
}

void GameManager::LoadingNewLevel(const LevelProperty& levelProperty) {
    if (LoadingScenesLevel* screen = Screen()) screen->ShowLoading(levelProperty);
}

}  // namespace silkline
