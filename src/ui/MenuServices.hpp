#pragma once
// What the menu screens ask of the rest of the game beyond what the in-level screens ask too
// (the switches and the banner, in ScreenServices.hpp): music and button sounds through the
// sound manager. Each call does nothing when the scene lacks a sound manager.

#include "platform/audio/AudioClip.hpp"
#include "platform/scene/AssetRef.hpp"

namespace silkline {

using MenuClipRef = engine::AssetRef<engine::AudioClip>;

namespace menu {

void PlaySoundBG(const MenuClipRef& clip);
void PlaySFX(const MenuClipRef& clip);

}  // namespace menu
}  // namespace silkline
