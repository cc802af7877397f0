#pragma once
// What the level controller and its checkpoints ask of the rest of the game: music and effects
// through the sound manager, the hero's transform and reset through the player hub, and the
// interstitial ad. Each call does nothing when the scene has no such manager (a bare test scene).

#include "platform/audio/AudioClip.hpp"
#include "platform/base/Math.hpp"
#include "platform/scene/AssetRef.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace silkline {

using LevelClipRef = engine::AssetRef<engine::AudioClip>;

namespace level {

// The level's music; an empty clip stops it.
void PlaySoundBG(const LevelClipRef& clip);
void PlaySFX(const LevelClipRef& clip);
// Shown only when the ad network has one ready.
void ShowInterstitialAd();

// The hero's body (not its silk tip, not anything else).
[[nodiscard]] bool IsPlayerCharacter(const engine::GameObject& object);
// The hero's character transform, or nullptr when the level has no hero.
[[nodiscard]] engine::Transform* PlayerTransform();
// Full health, still, standing, silk line put away.
void PlayerReset();

}  // namespace level
}  // namespace silkline
