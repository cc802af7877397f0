/*
 * Shows a story panel when the hero's body enters the trigger, then turns the trigger off.
 * OnCreate decides from the preferences whether the spot is armed at all; OnOverlapEnter reaches
 * the panel's manager through the level's display hub.
 */
#include "ui/CheckPointShowStoryline.hpp"

#include "game/GameManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayStoryline.hpp"
#include "ui/DisplayStorylineManager.hpp"

namespace silkline {

void CheckPointShowStoryline::OnCreate() {
    boxCollider = Object().GetComponent<engine::BoxCollider>();
    if (nameIDStoryline.empty()) return;
    auto& prefs = engine::Runtime::Get().prefs();
    // The first load reads the default 0, writes 1 and leaves the trigger on; the next load reads
    // 1 and turns it off. Each spot needs its own key, since a second one with the same key would
    // already read 1.
    if (prefs.GetInt(nameIDStoryline, 0) == 1)
        DisableTrigger();
    else
        prefs.SetInt(nameIDStoryline, 1);
}

void CheckPointShowStoryline::OnOverlapEnter(engine::Collider& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    PlayerManager* pm = PlayerManager::instance.Get();
    if (pm != nullptr && pm->playerState == PlayerState::Died) return;
    // The story is told to the hero, not to the tip of a line thrown ahead.
    if (PlayerManager::CheckBodyPartPlayerCollision(&other.Object()) != BodyParts::Character) return;
    if (DisplayStoryline* panel = storylineShow.Get()) {
        DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
        DisplayStorylineManager* manager =
            hub != nullptr ? hub->displayStorylineManager.Get().Get() : nullptr;
        if (manager != nullptr) manager->ShowDisplayStoryline(panel);
    }
    // The spot is spent even if no panel or manager was found; the early returns above leave it
    // armed.
    DisableTrigger();
}

void CheckPointShowStoryline::DisableTrigger() {
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
}

SILKLINE_COMPONENT(CheckPointShowStoryline) {
    SILKLINE_FIELD(storylineShow);
    SILKLINE_FIELD(nameIDStoryline);
    SILKLINE_RUNTIME(boxCollider);
}

}  // namespace silkline
