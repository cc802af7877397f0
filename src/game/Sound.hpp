#pragma once
// The game's sound as every folder reaches it: music and effects through the sound manager, and
// the music and effects switches of the menus and the pause screen. Without a sound manager (a
// bare test scene) a play does nothing and the switches live in the preferences it would read
// them from.
//
//   SoundClipRef aCSave;              // a component's sound field
//   sound::PlaySFX(aCSave);           // one effect
//   sound::PlaySoundBG({});           // the music stops

#include "platform/audio/AudioClip.hpp"
#include "platform/scene/AssetRef.hpp"

namespace silkline {

// A sound field of a component, named by its path under the assets.
using SoundClipRef = engine::AssetRef<engine::AudioClip>;

namespace sound {

// Replaces the level's or menu's music; an empty clip stops it.
void PlaySoundBG(const SoundClipRef& clip);
// One effect on top of any still sounding.
void PlaySFX(const SoundClipRef& clip);

[[nodiscard]] bool GetSoundBG();
void SetSoundBG(bool on);
[[nodiscard]] bool GetSoundFX();
void SetSoundFX(bool on);

// The volumes of the settings screen, 0 to 1, kept in the preferences; the switches above still
// silence a channel whatever its volume.
[[nodiscard]] float GetVolumeBG();
void SetVolumeBG(float volume);
[[nodiscard]] float GetVolumeFX();
void SetVolumeFX(float volume);

}  // namespace sound
}  // namespace silkline
