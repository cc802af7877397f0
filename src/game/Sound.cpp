/*
 * Routes sound calls to the sound manager if there is one. Otherwise plays are dropped, while
 * switches and volumes go straight to the preferences. The manager is looked up afresh on every
 * call, so callers need not care whether it exists yet.
 */
#include "game/Sound.hpp"

#include "game/GameSettings.hpp"
#include "game/SoundManager.hpp"
#include "platform/object/Runtime.hpp"

namespace silkline::sound {

namespace {

// Without a sound manager the switches live in the preferences it would read them from: 1 on,
// anything else off, on unless set.
bool ReadSwitch(const char* key) {
    return engine::Runtime::Get().prefs().GetInt(key, 1) == 1;
}
void WriteSwitch(const char* key, bool on) {
    engine::Runtime::Get().prefs().SetInt(key, on ? 1 : 0);
}

}  // namespace

void PlaySoundBG(const SoundClipRef& clip) {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlaySoundBG(clip);
}

void PlaySFX(const SoundClipRef& clip) {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlaySFX(clip);
}

// The manager is asked first because it writes its switches to the preferences only when the
// application quits; until then the stored value can be stale.
bool GetSoundBG() {
    if (const SoundManager* sm = SoundManager::instance.Get()) return sm->GetSoundBG();
    return ReadSwitch("SoundBG");
}
void SetSoundBG(bool on) {
    if (SoundManager* sm = SoundManager::instance.Get())
        sm->SetSoundBG(on);
    else
        WriteSwitch("SoundBG", on);
}
bool GetSoundFX() {
    if (const SoundManager* sm = SoundManager::instance.Get()) return sm->GetSoundFX();
    return ReadSwitch("SoundFX");
}
void SetSoundFX(bool on) {
    if (SoundManager* sm = SoundManager::instance.Get())
        sm->SetSoundFX(on);
    else
        WriteSwitch("SoundFX", on);
}

// Reads the preferences even with a manager, since SoundManager::SetVolumeBG stores each change
// there at once.
float GetVolumeBG() {
    return settings::VolumeBG();
}
void SetVolumeBG(float volume) {
    // The manager both stores the volume and applies it to the channel, unless music is switched
    // off.
    if (SoundManager* sm = SoundManager::instance.Get())
        sm->SetVolumeBG(volume);
    else
        settings::StoreVolumeBG(volume);
}
float GetVolumeFX() {
    return settings::VolumeFX();
}
void SetVolumeFX(float volume) {
    if (SoundManager* sm = SoundManager::instance.Get())
        sm->SetVolumeFX(volume);
    else
        settings::StoreVolumeFX(volume);
}

}  // namespace silkline::sound
