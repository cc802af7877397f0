#include "level/LevelServices.hpp"

#include "game/SoundManager.hpp"
#include "platform/object/Transform.hpp"
#include "player/PlayerManager.hpp"

namespace silkline::level {

void PlaySoundBG(const LevelClipRef& clip) {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlaySoundBG(clip);
}

void PlaySFX(const LevelClipRef& clip) {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlaySFX(clip);
}

// The game has no ad manager yet; a level asks for nothing until it has one.
void ShowInterstitialAd() {}

bool IsPlayerCharacter(const engine::GameObject& object) {
    return PlayerManager::CheckBodyPartPlayerCollision(&object) == BodyParts::Character;
}

engine::Transform* PlayerTransform() {
    PlayerManager* pm = PlayerManager::instance.Get();
    return pm != nullptr ? pm->PlayerTransform() : nullptr;
}

void PlayerReset() {
    if (PlayerManager* pm = PlayerManager::instance.Get()) pm->PlayReset();
}

}  // namespace silkline::level
