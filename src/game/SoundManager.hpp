#pragma once
// All the game's sound, on two channels of the sound manager's own object: one looping music
// channel and one effects channel on which short clips overlap. It also owns the music and effects
// switches of the menus and the pause screen, read from the preferences when it is created and
// written back when the application quits.
//
//   SoundManager::instance->PlaySFX(aCLossHp);   // a caller without a clip passes none

#include "core/Singleton.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/AssetRef.hpp"

namespace silkline {

using ClipRef = engine::AssetRef<engine::AudioClip>;

class SoundManager final : public Singleton<SoundManager>, public engine::IAppListener {
public:
    bool isSoundBG = true;
    bool isSoundFX = true;
    engine::Handle<engine::AudioSource> aSBackGround;
    engine::Handle<engine::AudioSource> aSFX;

    // Replaces the music. With music switched off the clip is assigned but stays silent until a
    // later call while it is on; none clears the channel.
    void PlaySoundBG(const ClipRef& clip);
    // One effect, on top of any still sounding; nothing for none or while effects are off.
    void PlaySFX(const ClipRef& clip);
    // The switches mute and unmute what is sounding; they never start or stop a play.
    void SetSoundBG(bool value);
    [[nodiscard]] bool GetSoundBG() const { return isSoundBG; }
    void SetSoundFX(bool value);
    [[nodiscard]] bool GetSoundFX() const { return isSoundFX; }

    void OnAppQuit() override;

protected:
    void OnCreate() override;
};

}  // namespace silkline
