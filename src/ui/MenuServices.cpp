#include "ui/MenuServices.hpp"

#include "game/SoundManager.hpp"

namespace silkline::menu {

void PlaySoundBG(const MenuClipRef& clip) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundBG(clip);
}

void PlaySFX(const MenuClipRef& clip) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySFX(clip);
}

bool GetSoundBG() {
    SoundManager* sound = SoundManager::instance.Get();
    return sound == nullptr || sound->GetSoundBG();
}

void SetSoundBG(bool on) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->SetSoundBG(on);
}

bool GetSoundFX() {
    SoundManager* sound = SoundManager::instance.Get();
    return sound == nullptr || sound->GetSoundFX();
}

void SetSoundFX(bool on) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->SetSoundFX(on);
}

// The banner belongs to the ad placements, which the game does not have yet; the menu shows none.
void ShowBanner() {}
void HideBanner() {}

}  // namespace silkline::menu
