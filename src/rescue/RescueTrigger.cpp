/*
 * Starts a hostage's rescue when the hero's body enters a box, leaving the mission itself to the
 * derived trigger's StartHostage. The box collider looked up at creation carries the armed state:
 * a successful start disables it and ResetObject enables it again. Missing level data is logged
 * when the object begins and the game carries on.
 */
#include "rescue/RescueTrigger.hpp"

#include "game/GameManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void RescueTrigger::OnCreate() {
    boxCollider = Object().GetComponent<engine::BoxCollider>();
}

void RescueTrigger::OnBegin() {
    // A trigger with nobody to rescue would let the hero walk past a mission the designer meant.
    if (!HasHostage()) {
        engine::LogError("scene \"" + engine::Runtime::Get().scenes().ActiveSceneName() +
                         "\": " + Object().Path() + ":" + TypeName() + ": " + HostageField() +
                         " is not set; the trigger starts no rescue");
    }
    if (boxCollider.IsEmpty()) {
        engine::LogError("scene \"" + engine::Runtime::Get().scenes().ActiveSceneName() + "\": " +
                         Object().Path() + ":" + TypeName() + ": no BoxCollider; the hero cannot enter it");
    }
}

void RescueTrigger::OnOverlapEnter(engine::Collider& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    PlayerManager* pm = PlayerManager::instance.Get();
    if (pm == nullptr || pm->playerState == PlayerState::Died) return;
    // Only the part reported as Character counts, so silk reaching into the box starts nothing.
    if (PlayerManager::CheckBodyPartPlayerCollision(&other.Object()) != BodyParts::Character) return;
    // The box goes off only after a start that succeeded; a refused one leaves the trigger armed
    // for the next entry.
    if (!StartHostage()) return;
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
}

void RescueTrigger::ResetObject() {
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(true);
}

SILKLINE_COMPONENT(RescueTrigger) {
    SILKLINE_RUNTIME(boxCollider);
}

}  // namespace silkline
