/*
 * Turns the result buttons into calls on the game manager, counting from the level index it holds.
 */
#include "ui/ResultButtons.hpp"

#include "game/GameManager.hpp"

namespace silkline::ui {

void GoToMainMenu() {
    if (GameManager* gm = GameManager::instance.Get()) gm->LoadingMainMenu();
}

void ReloadThisLevel() {
    if (GameManager* gm = GameManager::instance.Get()) gm->LoadingNewLevel(gm->indexLevelLoadScene);
}

void LoadNextLevel() {
    if (GameManager* gm = GameManager::instance.Get()) gm->LoadingNewLevel(gm->indexLevelLoadScene + 1);
}

bool IsNextLevelUnlocked() {
    const GameManager* gm = GameManager::instance.Get();
    // At index 3 this asks about level 4. Without a game manager the next level counts as locked.
    return gm != nullptr && !gm->CheckLockLevelProperty(gm->indexLevelLoadScene + 1);
}

}  // namespace silkline::ui
