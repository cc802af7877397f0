#include "level/LevelServices.hpp"

#include "platform/Runtime.hpp"
#include "platform/Transform.hpp"
#include "player/PlayerManager.hpp"

namespace silkline::level {

void PlaySoundBG(const LevelClipRef& /*clip*/) {}
void PlaySFX(const LevelClipRef& /*clip*/) {}
void ShowInterstitialAd() {}

bool IsPlayerCharacter(const engine::GameObject& object) {
    const int layer = engine::Runtime::Get().project.LayerIndex("Player");
    return layer >= 0 && object.layer == layer && object.CompareTag("Character");
}

engine::Transform* PlayerTransform() {
    PlayerManager* pm = PlayerManager::instance.Get();
    if (pm == nullptr) return nullptr;
    engine::GameObject* character = pm->tfPlayer.Get().Get();
    if (character == nullptr) character = pm->objCharacter.Get();
    return character != nullptr ? &character->transform : nullptr;
}

void PlayerReset() {}

}  // namespace silkline::level
