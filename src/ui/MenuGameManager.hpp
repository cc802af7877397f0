#pragma once
// The menu scene's owner of its two screens, the main menu and the level
// selection. Exactly one of them is shown at a time: the main menu when the
// scene opens, the selection after the play button, the main menu again after
// the home button.

#include "core/ReadOnly.hpp"
#include "core/Singleton.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class DisplayMenuGame;
class DisplaySelectionLevel;

class MenuGameManager final : public Singleton<MenuGameManager> {
public:
    // Found among the children when the scene is created.
    ReadOnly<engine::Handle<DisplayMenuGame>, MenuGameManager> displayMenuGame;
    ReadOnly<engine::Handle<DisplaySelectionLevel>, MenuGameManager> displaySelectionLevel;

    // Hides the level selection and shows the main menu.
    void ShowDisplayMenuGame();
    // Hides the main menu and shows the level selection.
    void ShowDisplaySelectionLevel();

protected:
    void OnCreate() override;
    void OnBegin() override;
};

}  // namespace silkline
