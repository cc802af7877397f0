#pragma once
// The level selection screen: one button per level under objContainAllLevel,
// each showing its lock or its stars. The button order under that object is the
// level order, and the first time the screen is created in a run it hands the
// level list to the game manager.

#include <vector>

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/Registry.hpp"
#include "ui/MenuServices.hpp"

namespace engine {
class UIGroup;
}

namespace silkline {

class ScenesLevelProperty;

class DisplaySelectionLevel final : public BehaviourSample {
public:
    engine::Handle<engine::GameObject> objContainAllLevel;
    MenuClipRef aCSelectionMap;
    // Level k is entry k - 1.
    std::vector<engine::Handle<ScenesLevelProperty>> listLevelProperty;
    engine::Handle<engine::UIGroup> canvasGroup;

    void OnDisplaySelectionLevel();
    void OffDisplaySelectionLevel();
    // Every button shows the lock or the stars the game manager holds for its
    // level.
    void UpdateProperyAllLevel();
    // Button: back to the main menu.
    void EventButtonHome();

protected:
    void OnCreate() override;
};

}  // namespace silkline
