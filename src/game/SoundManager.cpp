#include "game/SoundManager.hpp"

#include "game/GameSettings.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/UIButton.hpp"

namespace silkline {

namespace {
constexpr const char* kSoundBG = "SoundBG";
constexpr const char* kSoundFX = "SoundFX";
}  // namespace

void SoundManager::OnCreate() {
    Singleton<SoundManager>::OnCreate();
    // Both channels keep the default volume of 1 whatever the switches say: a switch that is off
    // silences by refusing to play, and only a change of the switch touches the volume.
    engine::AudioSource* music = Object().AddComponent<engine::AudioSource>();
    music->loop = true;
    aSBackGround = music;
    aSFX = Object().AddComponent<engine::AudioSource>();

    engine::UIButton::eventClick.Subscribe(this, [this](const engine::UIButton& button) {
        if (button.clickSound && instance.Get() == this) PlaySFX(aCButtonClick);
    });

    const auto& prefs = engine::Runtime::Get().prefs();
    isSoundBG = prefs.GetInt(kSoundBG, 1) == 1;
    isSoundFX = prefs.GetInt(kSoundFX, 1) == 1;
    // The volumes of the settings screen; a switch that is off still silences by refusing to play.
    music->SetVolume(settings::VolumeBG());
    aSFX.Get()->SetVolume(settings::VolumeFX());
}

void SoundManager::PlaySoundBG(const SoundClipRef& clip) {
    engine::AudioSource* music = aSBackGround.Get();
    if (music == nullptr) return;
    // A new clip ends whatever played before, heard or muted.
    music->Stop();
    if (!clip) {
        music->SetClip({});
        return;
    }
    music->SetClip(clip);
    if (isSoundBG) music->Play();
}

void SoundManager::PlaySFX(const SoundClipRef& clip) {
    if (!clip || !isSoundFX) return;
    if (engine::AudioSource* fx = aSFX.Get()) fx->PlayOneShot(clip);
}

void SoundManager::SetSoundBG(bool value) {
    isSoundBG = value;
    if (engine::AudioSource* music = aSBackGround.Get())
        music->SetVolume(value ? settings::VolumeBG() : 0.0f);
}

void SoundManager::SetVolumeBG(float volume) {
    settings::StoreVolumeBG(volume);
    if (engine::AudioSource* music = aSBackGround.Get(); music != nullptr && isSoundBG)
        music->SetVolume(settings::VolumeBG());
}

void SoundManager::SetVolumeFX(float volume) {
    settings::StoreVolumeFX(volume);
    if (engine::AudioSource* fx = aSFX.Get(); fx != nullptr && isSoundFX) fx->SetVolume(settings::VolumeFX());
}

void SoundManager::SetSoundFX(bool value) {
    isSoundFX = value;
    if (engine::AudioSource* fx = aSFX.Get()) fx->SetVolume(value ? settings::VolumeFX() : 0.0f);
}

void SoundManager::OnAppQuit() {
    auto& prefs = engine::Runtime::Get().prefs();
    prefs.SetInt(kSoundBG, isSoundBG ? 1 : 0);
    prefs.SetInt(kSoundFX, isSoundFX ? 1 : 0);
}

SILKLINE_COMPONENT(SoundManager) {
    SILKLINE_RUNTIME(isSoundBG);
    SILKLINE_RUNTIME(isSoundFX);
    SILKLINE_RUNTIME(aSBackGround);
    SILKLINE_RUNTIME(aSFX);
    SILKLINE_FIELD(aCButtonClick);
    SILKLINE_METHOD(SetSoundBG);
    SILKLINE_METHOD(SetSoundFX);
    SILKLINE_METHOD(SetVolumeBG);
    SILKLINE_METHOD(SetVolumeFX);
}

}  // namespace silkline
