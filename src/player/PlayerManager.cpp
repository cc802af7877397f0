/*
 * Keeps the handles to the hero's character, its attributes, its motion and its silk line, and
 * drives them together when a life starts or an enemy takes hold. UpdateAttributePlayer fills the
 * handles at creation, and the other methods resolve them at each use, so a missing part is
 * skipped. The order of state writes matters, because ending the silk line changes the state too.
 */
#include "player/PlayerManager.hpp"

#include "core/LayerManager.hpp"
#include "core/ReadOnlyFields.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerAction.hpp"
#include "player/PlayerProperty.hpp"
#include "player/SpiderSilk.hpp"

namespace silkline {

namespace {
// A level of an earlier run takes no life for a death in this one.
[[maybe_unused]] const bool kDeathClearedWithRuntime =
    engine::ClassState::OnRuntimeCreated([] { PlayerManager::eventPlayerDie.Clear(); });
}  // namespace

SILKLINE_ENUM(PlayerState, Idle, Run, Jump, JumpRun, HangSilk, LoseControl, Died)
SILKLINE_ENUM(BodyParts, Null, Character, SpriderSilk)

void PlayerManager::OnCreate() {
    Singleton<PlayerManager>::OnCreate();
    UpdateAttributePlayer(objCharacter.Get());
}

// Replaces all three handles together, so they always describe the same object. A null selection
// empties them, and a missing component leaves just its own handle empty.
void PlayerManager::UpdateAttributePlayer(engine::GameObject* objPlayerSelection) {
    tfPlayer = engine::Handle<engine::GameObject>(objPlayerSelection);
    playerProperty = engine::Handle<PlayerProperty>(
        objPlayerSelection != nullptr ? objPlayerSelection->GetComponent<PlayerProperty>() : nullptr);
    playerAction = engine::Handle<PlayerAction>(
        objPlayerSelection != nullptr ? objPlayerSelection->GetComponent<PlayerAction>() : nullptr);
}

// Resolved anew on each call, so ask again rather than keep the pointer: the character may be
// destroyed in between.
engine::Transform* PlayerManager::PlayerTransform() const {
    engine::GameObject* o = tfPlayer.Get().Get();
    return o != nullptr ? &o->transform : nullptr;
}

void PlayerManager::SetParent(engine::Transform* tf) {
    if (tf != nullptr) tf->SetParent(&GetTransform(), true);
}

void PlayerManager::PlayReset() {
    if (PlayerProperty* p = playerProperty.Get().Get()) p->ResetPlayer();
    if (PlayerAction* a = playerAction.Get().Get()) a->ResetPlayer();
    // Must come before the silk line is ended, which leaves the hero in the air state; written
    // afterwards, it would undo that.
    playerState = PlayerState::Idle;
    if (SpiderSilk* s = spiderSilk.Get()) {
        s->EndEventShootSpriderSilk();
    } else {
        // A rig without a silk line still starts a life in the air state, as with one.
        playerState = PlayerState::Jump;
    }
}

// The layer decides first: an object tagged "Character" on another layer is still Null.
BodyParts PlayerManager::CheckBodyPartPlayerCollision(const engine::GameObject* objCheck) {
    if (objCheck == nullptr || objCheck->layer != layers::Player()) return BodyParts::Null;
    if (objCheck->CompareTag("Character")) return BodyParts::Character;
    return BodyParts::SpriderSilk;
}

void PlayerManager::PlayerLoseControl() {
    if (PlayerAction* a = playerAction.Get().Get()) a->ResetPlayer();
    playerState = PlayerState::Idle;
    if (SpiderSilk* s = spiderSilk.Get()) s->EndEventShootSpriderSilk();
    // Written last, because ending the silk line above sets a state of its own and would otherwise
    // give control back at once.
    playerState = PlayerState::LoseControl;
}

// Sets Idle whatever the state was, Died included, so call it only to end a hold.
void PlayerManager::PlayerEndLoseControl() {
    playerState = PlayerState::Idle;
}

SILKLINE_COMPONENT(PlayerManager) {
    SILKLINE_RUNTIME(playerState);
    SILKLINE_FIELD(objCharacter);
    SILKLINE_RUNTIME(tfPlayer);
    SILKLINE_RUNTIME(playerProperty);
    SILKLINE_RUNTIME(playerAction);
    SILKLINE_FIELD(spiderSilk);
    SILKLINE_METHOD(PlayReset);
    SILKLINE_METHOD(PlayerLoseControl);
    SILKLINE_METHOD(PlayerEndLoseControl);
}

}  // namespace silkline
