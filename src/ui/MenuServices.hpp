#pragma once
// What the menu screens ask of the rest of the game: music and button sounds
// with the two switches through the sound manager, and the banner ad. Each call
// does nothing when the scene lacks the manager that answers it (the switches
// then read as on).

#include "platform/AudioClip.hpp"
#include "platform/Registry.hpp"

namespace silkline {

using MenuClipRef = engine::AssetRef<engine::AudioClip>;

namespace menu {

void PlaySoundBG(const MenuClipRef& clip);
void PlaySFX(const MenuClipRef& clip);
[[nodiscard]] bool GetSoundBG();
void SetSoundBG(bool on);
[[nodiscard]] bool GetSoundFX();
void SetSoundFX(bool on);

void ShowBanner();
void HideBanner();

}  // namespace menu
}  // namespace silkline
