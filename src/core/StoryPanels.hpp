#pragma once
// The story panels as the hostages open them: a hostage asking for help when its rescue starts,
// or thanking the hero once freed. The storyline manager on the level's screen answers it; a
// hostage names its panel as a component reference in the level data and never sees the screens.
// Without a screen hub (a bare test scene) nothing is shown and play goes on.
//
//   story::ShowDisplayStoryline(storylineStartHelpHuman.Get());

#include "platform/object/Component.hpp"

namespace silkline {

class IStoryPanels {
public:
    virtual ~IStoryPanels() = default;

    // False when panel is not a story panel of this screen, so the caller can say so.
    virtual bool ShowDisplayStoryline(engine::Component& panel) = 0;
};

namespace story {

// Does nothing for an empty panel. A reference to something that is not a story panel is logged
// with the hostage's path (who) and skipped.
void ShowDisplayStoryline(engine::Component* panel, const engine::Component* who = nullptr);

}  // namespace story
}  // namespace silkline
