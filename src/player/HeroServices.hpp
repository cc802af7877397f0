#pragma once
// What the hero's components ask of the rest of the level: the status gate, the layer numbers,
// sounds through the sound manager, the HUD's health bar and the level controller's death rule.
// Each call does nothing when the level has no such manager (a bare test scene, a menu).

#include <string>

#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/AssetRef.hpp"

namespace silkline {

class ControlPlayer;

using SoundClipRef = engine::AssetRef<engine::AudioClip>;
using AnimatorRef = engine::Handle<engine::Animator>;

namespace hero {

[[nodiscard]] bool IsPlaying();

// Layer numbers through the level's LayerManager, else the project's list.
[[nodiscard]] int LayerPlayer();
[[nodiscard]] int LayerFloor();
[[nodiscard]] int LayerEnemy();
[[nodiscard]] int LayerTrap();
[[nodiscard]] int LayerPlayerUndying();
[[nodiscard]] int MaskFloor();
[[nodiscard]] int MaskNoCollisionPlayer();
// Whether the physics settings let the two layers collide.
[[nodiscard]] bool LayersCollide(int a, int b);

void PlaySFX(const SoundClipRef& clip);
void ShowHP(float hpFist, float hpCurrent, float hpMax);
void PlayerDie();
// The level's touch surface, held by its screen hub; none in a bare scene.
[[nodiscard]] ControlPlayer* LevelControlSurface();

void SetBool(const AnimatorRef& animator, const std::string& name, bool value);
void SetFloat(const AnimatorRef& animator, const std::string& name, float value);
void SetTrigger(const AnimatorRef& animator, const std::string& name);
// The animator on the object, or an empty reference.
[[nodiscard]] AnimatorRef FindAnimator(const engine::GameObject& object);

}  // namespace hero
}  // namespace silkline
