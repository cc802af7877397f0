#pragma once
// A sound emitter on an object: one clip it plays (and loops, for music) plus any number of
// overlapping one-shots. A looping play takes the mixer's reserved music channel, replacing the
// music that played there; every other play goes to the effects channels. Volume changes reach
// what is sounding at once. While the application is in the background its sounds pause.

#include "platform/audio/AudioClip.hpp"
#include "platform/object/Component.hpp"
#include "platform/scene/AssetRef.hpp"

namespace engine {

class AudioSource final : public Component, public IAppListener {
public:
    // Tuned.
    AssetRef<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    bool playOnBegin = false;

    // Plays the clip from its start; on this source a new Play replaces the last one.
    void Play();
    // Silences everything this source plays, one-shots included.
    void Stop();
    // Plays a clip once, on top of whatever sounds; volumeScale multiplies the source's volume.
    void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1);
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

    void SetClip(const AssetRef<AudioClip>& c) { clip = c; }
    void SetVolume(float v) { volume = v; }
    // True while the clip started by Play sounds (looping clips until stopped).
    [[nodiscard]] bool IsPlaying() const;
    // True while this source has anything sounding, one-shots included.
    [[nodiscard]] bool IsSounding() const;

protected:
    void OnBegin() override;
    void OnDeactivate() override;
    void OnAppPause(bool paused) override;
};

}  // namespace engine
