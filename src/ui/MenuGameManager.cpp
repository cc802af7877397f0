/*
 * Finds the two menu screens among its children and switches between them. OnCreate fills the
 * handles that the two show methods read, so it has to run before OnBegin opens the main menu.
 */
#include "ui/MenuGameManager.hpp"

#include "core/ReadOnlyFields.hpp"
#include "game/GameManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayMenuGame.hpp"
#include "ui/DisplaySelectionLevel.hpp"

namespace silkline {

void MenuGameManager::OnCreate() {
    Singleton<MenuGameManager>::OnCreate();
    // Both screens may start hidden (inactive) in the scene; they are still ours.
    displayMenuGame = engine::Handle<DisplayMenuGame>(Object().GetComponentInChildren<DisplayMenuGame>(true));
    displaySelectionLevel =
        engine::Handle<DisplaySelectionLevel>(Object().GetComponentInChildren<DisplaySelectionLevel>(true));
}

void MenuGameManager::OnBegin() {
    ShowDisplayMenuGame();
    // The menu is shown even without a game manager; only the status change is left out.
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::MenuGame);
}

void MenuGameManager::ShowDisplayMenuGame() {
    // The other screen is hidden first, so the two are not shown together. Each handle is checked
    // by itself, so a missing screen does not keep the other from switching.
    if (DisplaySelectionLevel* selection = displaySelectionLevel.Get().Get())
        selection->OffDisplaySelectionLevel();
    if (DisplayMenuGame* menu = displayMenuGame.Get().Get()) menu->OnDisplayMenuGame();
}

void MenuGameManager::ShowDisplaySelectionLevel() {
    if (DisplayMenuGame* menu = displayMenuGame.Get().Get()) menu->OffDisplayMenuGame();
    if (DisplaySelectionLevel* selection = displaySelectionLevel.Get().Get())
        selection->OnDisplaySelectionLevel();
}

SILKLINE_COMPONENT(MenuGameManager) {
    SILKLINE_RUNTIME(displayMenuGame);
    SILKLINE_RUNTIME(displaySelectionLevel);
    SILKLINE_METHOD(ShowDisplayMenuGame);
}

}  // namespace silkline
