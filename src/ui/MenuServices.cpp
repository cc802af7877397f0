/*
 * Passes the menu's clips to the sound manager, looked up at each call so that no pointer is kept.
 */
#include "ui/MenuServices.hpp"

#include "game/SoundManager.hpp"

namespace silkline::menu {

void PlaySoundBG(const MenuClipRef& clip) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundBG(clip);
}

void PlaySFX(const MenuClipRef& clip) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySFX(clip);
}

}  // namespace silkline::menu
