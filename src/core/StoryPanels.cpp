/*
 * Passes a story panel to the level's storyline screen, and logs a reference that the screen
 * refuses instead of stopping play.
 */
#include "core/StoryPanels.hpp"

#include "core/ContractSlot.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"

namespace silkline::story {

void ShowDisplayStoryline(engine::Component* panel, const engine::Component* who) {
    if (panel == nullptr) return;
    IStoryPanels* screens = ContractSlot<IStoryPanels>::Get();
    if (screens == nullptr) return;
    if (screens->ShowDisplayStoryline(*panel)) return;
    // An absent caller, or one without an object, is logged as "?", because Object() is only asked
    // for when HasObject() holds.
    const std::string owner = who != nullptr && who->HasObject() ? who->Object().Path() : std::string("?");
    engine::LogError("scene \"" + engine::Runtime::Get().scenes().ActiveSceneName() + "\": " + owner +
                     ": the story panel it names is not a panel of the storyline screen; play goes on");
}

}  // namespace silkline::story
