/*
 * Shows a tutorial panel at the first entry that counts and then disables the trigger box.
 * OnCreate settles from the preferences whether the spot is armed; OnOverlapEnter checks the game
 * and player state and asks the tutorial manager to show the panel.
 */
#include "ui/CheckPointShowTutorial.hpp"

#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayTutorial.hpp"
#include "ui/DisplayTutorialManager.hpp"

namespace silkline {

void CheckPointShowTutorial::OnCreate() {
    BehaviourSample::OnCreate();
    // Fetched before the early return, because a spot without a key also needs the box when
    // DisableTrigger runs.
    boxCollider = Object().GetComponent<engine::BoxCollider>();
    if (nameIDTutorial.empty()) return;
    auto& prefs = engine::Runtime::Get().prefs();
    if (prefs.GetInt(nameIDTutorial, 0) == 1)
        DisableTrigger();
    else
        prefs.SetInt(nameIDTutorial, 1);
}

void CheckPointShowTutorial::OnOverlapEnter(engine::Collider& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    PlayerManager* pm = PlayerManager::instance.Get();
    if (pm != nullptr && pm->playerState == PlayerState::Died) return;
    // The layer alone decides, so the silk tip counts as well as the body. A return here or above
    // does not use the spot up.
    if (other.Object().layer != layers::Player()) return;
    if (DisplayTutorial* panel = tutorialShow.Get()) {
        DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
        DisplayTutorialManager* manager = hub != nullptr ? hub->displayTutorialManager.Get().Get() : nullptr;
        if (manager != nullptr) manager->ShowDisplayTutorial(panel);
    }
    DisableTrigger();
}

void CheckPointShowTutorial::DisableTrigger() {
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
}

SILKLINE_COMPONENT(CheckPointShowTutorial) {
    SILKLINE_FIELD(tutorialShow);
    SILKLINE_FIELD(nameIDTutorial);
    SILKLINE_RUNTIME(boxCollider);
}

}  // namespace silkline
