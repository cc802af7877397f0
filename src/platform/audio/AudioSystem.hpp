#pragma once
// Mixes the audio sources: SDL2_mixer with one channel reserved for looping music and the others
// for effects, or, headless and when no device opens, a stand-in that keeps the same channels and
// timing without sound. Every play is recorded either way (time, channel, clip, audible).

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/System.hpp"

namespace engine {

class AudioSource;

class AudioSystem final : public System {
public:
    static constexpr int kChannels = 16;  // channel 0 is the music channel
    static constexpr int kMusicChannel = 0;

    explicit AudioSystem(PresentationMode mode);
    ~AudioSystem() override;

    void Attach(Runtime& runtime) override;
    void OnEndFrame() override;

    // True when sound really reaches a device.
    [[nodiscard]] bool HasDevice() const { return device_ != nullptr; }
    [[nodiscard]] const std::vector<RecordedSound>& Recorded() const { return recorded_; }

    // Used by AudioSource.
    void Play(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot,
              float volumeScale);
    void Stop(const AudioSource& source);
    [[nodiscard]] bool IsPlaying(const AudioSource& source, bool mainOnly) const;
    // Holds (or lets go on) everything the source plays, where it is.
    void SetPaused(const AudioSource& source, bool paused);
    // What sounds on a channel now (empty when silent); for tests and the debug overlay.
    [[nodiscard]] std::string ClipOnChannel(int channel) const;

    // Loads a clip file (the asset loader for AudioClip).
    std::shared_ptr<AudioClip> LoadClip(const std::string& file, const std::string& path, std::string& error);

private:
    struct Voice {
        Handle<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        double start = 0;
        bool loop = false;
        bool oneShot = false;
        float volumeScale = 1;
        bool busy = false;
        std::uint64_t order = 0;
        double pausedAt = -1;  // game time of the pause, or below 0 while it plays
    };
    struct Device;

    int FreeEffectsChannel();
    void StopChannel(int channel);
    [[nodiscard]] bool Sounding(const Voice& v, int channel) const;
    [[nodiscard]] double Now() const;

    PresentationMode mode_;
    std::shared_ptr<Device> device_;
    Voice voices_[kChannels];
    std::uint64_t nextOrder_ = 0;
    bool playFailed_ = false;
    std::vector<RecordedSound> recorded_;
};

}  // namespace engine
