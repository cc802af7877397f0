#pragma once
// All the game's sound, on two channels of the sound manager's own object: one looping music
// channel and one effects channel on which short clips overlap. It also owns the music and effects
// switches of the menus and the pause screen, read from the preferences when it is created and
// written back when the application quits. The channels play at the volumes of the settings
// screen; a switch that is off means silence whatever the volume.
//
// The rest of the game plays and switches through game/Sound.hpp, which does nothing without a
// sound manager.

#include "core/Singleton.hpp"
#include "game/Sound.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/AssetRef.hpp"

namespace silkline {

class SoundManager final : public Singleton<SoundManager>, public engine::IAppListener {
public:
    bool isSoundBG = true;
    bool isSoundFX = true;
    engine::Handle<engine::AudioSource> aSBackGround;
    engine::Handle<engine::AudioSource> aSFX;
    // Heard on every button press, on the effects channel (buttons with their own sound excepted).
    SoundClipRef aCButtonClick;

    // Replaces the music. With music switched off the clip is assigned but stays silent until a
    // later call while it is on; none clears the channel.
    void PlaySoundBG(const SoundClipRef& clip);
    // One effect, on top of any still sounding; nothing for none or while effects are off.
    void PlaySFX(const SoundClipRef& clip);
    // The volumes of the settings screen (0 to 1), kept in the preferences at once; a channel
    // switched off stays silent whatever its volume.
    void SetVolumeBG(float volume);
    void SetVolumeFX(float volume);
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
