/*
 * Gives the hero's components short calls into the level's managers, the project's layers and his
 * animator. Manager instances are looked up at each call and none is kept here, so a call follows
 * whichever instance is current. Layer queries fall back to the project's layer list when there is
 * no LayerManager, while sound, health display and death do nothing without their managers.
 */
#include "player/HeroServices.hpp"

#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "game/SoundManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"  // the level's colliders read their body
#include "platform/object/Runtime.hpp"
#include "player/ControlPlayer.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayPropertyPlayer.hpp"

namespace silkline::hero {

namespace {

int ProjectLayer(const char* name) {
    return engine::Runtime::Get().project.LayerIndex(name);
}

// Layer 3 gives 1 << 3 = 8. A number outside 0 to 31 gives 0, which selects no layer, because
// shifting by it would be undefined.
int MaskOf(int layer) {
    return (layer >= 0 && layer < 32) ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
}

}  // namespace

bool IsPlaying() {
    return GameManager::gameStatus == GameStatus::Playing;
}

// The number held by the LayerManager wins over the project's list, even if the two differ; the
// other layer queries follow the same order.
int LayerPlayer() {
    if (LayerManager* lm = LayerManager::instance.Get()) return lm->iLayerPlayer;
    return ProjectLayer("Player");
}
int LayerFloor() {
    if (LayerManager* lm = LayerManager::instance.Get()) return lm->iLayerFloor;
    return ProjectLayer("Floor");
}
int LayerEnemy() {
    if (LayerManager* lm = LayerManager::instance.Get()) return lm->iLayerEnemy;
    return ProjectLayer("Enemy");
}
int LayerTrap() {
    if (LayerManager* lm = LayerManager::instance.Get()) return lm->iLayerTrap;
    return ProjectLayer("Trap");
}
int LayerPlayerUndying() {
    if (LayerManager* lm = LayerManager::instance.Get()) return lm->iLayerPlayerUndying;
    return ProjectLayer("PlayerUndying");
}
// Returns a bit mask, not a layer number. For a floor on layer 8 the fallback gives 256; passing
// the plain 8 as a mask would select layer 3.
int MaskFloor() {
    if (LayerManager* lm = LayerManager::instance.Get()) return lm->iLayerMaskFloor;
    return MaskOf(ProjectLayer("Floor"));
}
int MaskNoCollisionPlayer() {
    if (LayerManager* lm = LayerManager::instance.Get()) return lm->iLayerMaskNoCollisionPlayer;
    return MaskOf(ProjectLayer("NoCollisionPlayer"));
}

bool LayersCollide(int a, int b) {
    return engine::Runtime::Get().project.LayersCollide(a, b);
}

void PlaySFX(const SoundClipRef& clip) {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlaySFX(clip);
}

void ShowHP(float hpFist, float hpCurrent, float hpMax) {
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    if (hub == nullptr) return;
    // The hub can exist without a bar, so both links are checked.
    if (DisplayPropertyPlayer* bar = hub->displayPropertyPlayer.Get().Get())
        bar->ShowHP(hpFist, hpCurrent, hpMax);
}

// Null when the hub is absent or holds no control, so callers have to check the result.
ControlPlayer* LevelControlSurface() {
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    return hub != nullptr ? hub->controlPlayer.Get().Get() : nullptr;
}
void PlayerDie() {
    if (GameLevelManager* level = GameLevelManager::instance.Get()) level->PlayerDie();
}

// An empty animator reference makes this and the two setters below do nothing, so callers can pass
// what FindAnimator returned without a check.
void SetBool(const AnimatorRef& animator, const std::string& name, bool value) {
    if (engine::Animator* a = animator.Get()) a->SetBool(name, value);
}
void SetFloat(const AnimatorRef& animator, const std::string& name, float value) {
    if (engine::Animator* a = animator.Get()) a->SetFloat(name, value);
}
void SetTrigger(const AnimatorRef& animator, const std::string& name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}
AnimatorRef FindAnimator(const engine::GameObject& object) {
    return object.GetComponent<engine::Animator>();
}

}  // namespace silkline::hero
