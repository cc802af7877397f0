#pragma once
// The level selection screen: one button per level under objContainAllLevel,
// each showing its lock or its stars. The button order under that object is the
// level order, and the first time the screen is created in a run it hands the
// level list to the game manager.
//
// With objLevelButton set and no button written under objContainAllLevel, the
// screen makes the buttons itself: one copy of objLevelButton per level scene of
// the project (every scene after the menu, in build order), so that listing a
// new level in the project is all it takes to put it on this screen.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/TemplateRef.hpp"

namespace engine {
class UIGroup;
}

namespace silkline {

class ScenesLevelProperty;

class DisplaySelectionLevel final : public BehaviourSample {
public:
    engine::Handle<engine::GameObject> objContainAllLevel;
    SoundClipRef aCSelectionMap;
    // The button copied for each level when the menu writes none by hand: its
    // ScenesLevelProperty gets the scene's name, its first text the level
    // number, its UIRect a place in rows of numberLevelInRow.
    engine::TemplateRef objLevelButton;
    // Loading-screen hints of the made buttons by scene name; a level missing
    // here keeps the hint of objLevelButton.
    std::vector<std::pair<std::string, std::string>> listNotificationLevel;
    // Level k is entry k - 1.
    std::vector<engine::Handle<ScenesLevelProperty>> listLevelProperty;
    engine::Handle<engine::UIGroup> canvasGroup;

    void OnDisplaySelectionLevel();
    void OffDisplaySelectionLevel();
    // Every button shows the lock or the stars the game manager holds for its
    // level.
    void UpdateProperyAllLevel();
    // Builds the game's level list again from the save record, after the progress was erased, so
    // the locks and stars shown (and the results recorded) follow the fresh record at once.
    void RebuildLevelList();
    // Button: back to the main menu.
    void EventButtonHome();

    // Where the made button of level k (1 ... count) stands: rows of
    // numberLevelInRow centred on the container, the first row on top.
    [[nodiscard]] static engine::Vec2 PlaceOfLevelButton(std::size_t k, std::size_t count);

    static constexpr std::size_t numberLevelInRow = 5;

protected:
    void OnCreate() override;

private:
    std::vector<ScenesLevelProperty*> MakeLevelButtons(engine::GameObject& container);
};

}  // namespace silkline
