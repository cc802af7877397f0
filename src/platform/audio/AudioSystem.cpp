/*
 * Assigns plays to a fixed set of voices, one per mixer channel, and keeps them in step with
 * SDL2_mixer or, without a device, with the game clock. Attach opens the device and registers the
 * clip loader; Play fills a voice, and OnEndFrame releases it once it finishes or its source is
 * gone. Whether a voice sounds is decided in Sounding, which the channel choice, the queries and
 * the clean-up all share.
 */
#include "platform/audio/AudioSystem.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/object/Runtime.hpp"

namespace engine {

// The open SDL2_mixer device. Decoded clips keep it alive, so no chunk outlives the mixer.
struct AudioSystem::Device {
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // Undoes what Attach opened, in reverse order. It runs when the last owner lets go, which may
    // be a clip that outlives the AudioSystem.
    ~Device() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    int frequency = 0;
    int channels = 0;
    int bytesPerSample = 0;
};

namespace {

int MixVolume(float v) {
    // NaN and infinities become silence, because clamp cannot tame a NaN. A volume of 0.5 gives 64
    // of SDL2_mixer's 128.
    const float clamped = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

}  // namespace

AudioSystem::AudioSystem(PresentationMode mode) : mode_(mode) {}

AudioSystem::~AudioSystem() {
    if (device_) {
        // Clips may keep the device open after this object is gone, so its channels are halted
        // explicitly.
        for (int ch = 0; ch < kChannels; ++ch) StopChannel(ch);
    }
}

void AudioSystem::Attach(Runtime& runtime) {
    System::Attach(runtime);
    if (mode_ == PresentationMode::Windowed) {
        std::string why;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            why = Mix_GetError();
            // No Device exists yet to do this in its destructor, so the subsystem is released by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            device_ = std::make_shared<Device>();
            Uint16 format = 0;
            // The opened format can differ from the one requested, and clip lengths are worked out
            // from these actual values.
            Mix_QuerySpec(&device_->frequency, &format, &device_->channels);
            device_->bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
            Mix_AllocateChannels(kChannels);
            // Channel 0 is kept for music: effects never land on it.
            Mix_ReserveChannels(1);
        }
        if (!device_) runtime.log.Error("sound: no audio device (" + why + "); sounds are only recorded");
    }
    // Registered with or without a device. The loader captures this system and the runtime, so
    // both must be alive whenever a clip is loaded.
    runtime.assets().SetLoader(
        typeid(AudioClip), [this, &runtime](const std::filesystem::path& file, std::string& error) {
            std::filesystem::path rel = file.lexically_relative(runtime.assets().Root());
            return std::static_pointer_cast<void>(LoadClip(file.string(), rel.generic_string(), error));
        });
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& file, const std::string& path,
                                                 std::string& error) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    if (device_) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) {
            error = path + ": not a sound SDL2_mixer can read (" + Mix_GetError() + ")";
            return nullptr;
        }
        // Mix_LoadWAV converts to the device's format, so the decoded size gives the length: at
        // 44100 Hz, 2 channels and 2 bytes a sample, 352800 bytes last 2 seconds.
        const double bytesPerSecond =
            static_cast<double>(device_->frequency) * device_->channels * device_->bytesPerSample;
        clip->length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0;
        // The deleter holds the device, so Mix_FreeChunk runs before the audio can be closed.
        std::shared_ptr<Device> keep = device_;
        clip->native_ =
            std::shared_ptr<void>(chunk, [keep](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
        return clip;
    }
    std::string ext = std::filesystem::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only WAV files are measured here. The other accepted kinds keep length 0, so without a
    // device a play of them that does not loop counts as finished at once.
    if (ext == ".wav") {
        std::string why;
        if (!ReadWaveLength(file, clip->length, why)) {
            error = path + ": " + why;
            return nullptr;
        }
    } else if (ext != ".ogg" && ext != ".mp3" && ext != ".flac") {
        error = path + ": not a sound file (.wav, .ogg, .mp3 or .flac)";
        return nullptr;
    }
    return clip;
}

double AudioSystem::Now() const {
    return runtime_ != nullptr ? runtime_->time.time : 0.0;
}

bool AudioSystem::Sounding(const Voice& v, int channel) const {
    if (!v.busy || !v.clip) return false;
    // A paused channel still counts as playing, as SDL2_mixer reports it.
    if (device_ && v.clip->Native() != nullptr) return Mix_Playing(channel) != 0;
    // Without a decoded chunk the game clock decides. A 2-second clip started at 10 and paused at
    // 11 still sounds however late it gets, as 11 < 12. Loops sound until stopped.
    return v.loop || (v.pausedAt >= 0 ? v.pausedAt : Now()) < v.start + v.clip->length;
}

void AudioSystem::StopChannel(int channel) {
    Voice& v = voices_[channel];
    // Halted before the voice is cleared, since clearing it may drop the last reference to the
    // samples being played.
    if (device_ && v.busy) Mix_HaltChannel(channel);
    v = Voice{};
}

// Starts at 1 to leave the music channel alone. A returned channel may still hold a finished
// voice, which Play overwrites.
int AudioSystem::FreeEffectsChannel() {
    int oldest = 1;
    for (int ch = 1; ch < kChannels; ++ch) {
        if (!Sounding(voices_[ch], ch)) return ch;
        if (voices_[ch].order < voices_[oldest].order) oldest = ch;
    }
    // Every effects channel is busy: the effect that started first makes room.
    StopChannel(oldest);
    return oldest;
}

void AudioSystem::Play(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot,
                       float volumeScale) {
    if (!clip) return;
    if (!oneShot) {
        // A source plays one clip of its own at a time; a new Play replaces the last.
        for (int ch = 0; ch < kChannels; ++ch) {
            if (voices_[ch].busy && !voices_[ch].oneShot && voices_[ch].source.Get() == &source)
                StopChannel(ch);
        }
    }
    // Looping and the music channel go together: a one-shot is never looped, even if loop is set.
    const bool music = loop && !oneShot;
    int channel = kMusicChannel;
    if (music)
        StopChannel(kMusicChannel);
    else
        channel = FreeEffectsChannel();

    Voice& v = voices_[channel];
    v = Voice{};  // nothing of a finished voice carries over
    v.source.Reset(&source);
    v.clip = clip;
    v.start = Now();
    v.loop = music;
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    v.busy = true;
    // Rises with every play, so the lowest order among the voices marks the oldest.
    v.order = ++nextOrder_;
    const float volume = source.volume * volumeScale;
    if (device_ && clip->Native() != nullptr) {
        Mix_Volume(channel, MixVolume(volume));
        // -1 repeats without end, 0 plays once. After a failure the voice stays busy until
        // OnEndFrame sees that the channel is not playing.
        if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip->Native()), music ? -1 : 0) < 0 &&
            !playFailed_) {
            playFailed_ = true;  // once: a failing mixer would otherwise fill the log
            runtime_->log.Error("sound: cannot play " + clip->path + " (" + Mix_GetError() + ")");
        }
    }
    // Recorded even when the mixer refused the play; the last value reflects the volume alone, not
    // whether a device exists.
    recorded_.push_back(RecordedSound{Now(), music ? "music" : "fx", clip->path, volume > 0});
}

void AudioSystem::Stop(const AudioSource& source) {
    for (int ch = 0; ch < kChannels; ++ch) {
        const Voice& v = voices_[ch];
        if (!v.busy) continue;
        const AudioSource* s = v.source.Get();
        if (s == &source) StopChannel(ch);
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source, bool mainOnly) const {
    for (int ch = 0; ch < kChannels; ++ch) {
        const Voice& v = voices_[ch];
        // Unused voices hold no source and drop out here.
        if (v.source.Get() != &source || (mainOnly && v.oneShot)) continue;
        if (Sounding(v, ch)) return true;
    }
    return false;
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (int ch = 0; ch < kChannels; ++ch) {
        Voice& v = voices_[ch];
        // Voices already in the wanted state are skipped, so a repeated pause does not move
        // pausedAt. With a start at 10, a pause at 12 and a resume at 15, the start becomes 13,
        // leaving 2 seconds counted as played.
        if (!v.busy || v.source.Get() != &source || (v.pausedAt >= 0) == paused) continue;
        if (paused) {
            v.pausedAt = Now();
            if (device_) Mix_Pause(ch);
        } else {
            // The time spent paused does not count against the clip's length.
            v.start += Now() - v.pausedAt;
            v.pausedAt = -1;
            if (device_) Mix_Resume(ch);
        }
    }
}

std::string AudioSystem::ClipOnChannel(int channel) const {
    if (channel < 0 || channel >= kChannels) return "";
    const Voice& v = voices_[channel];
    // A voice that finished earlier in the frame gives an empty name even though OnEndFrame has
    // not cleared it yet.
    return Sounding(v, channel) ? v.clip->path : "";
}

void AudioSystem::OnEndFrame() {
    for (int ch = 0; ch < kChannels; ++ch) {
        Voice& v = voices_[ch];
        if (!v.busy) continue;
        const AudioSource* s = v.source.Get();
        if (s == nullptr || !Sounding(v, ch)) {
            // Finished, or its source is gone: the channel is free again.
            StopChannel(ch);
            continue;
        }
        // Volume changes reach what is sounding.
        if (device_) Mix_Volume(ch, MixVolume(s->volume * v.volumeScale));
    }
}

void InstallAudioSystem(Runtime& runtime, PresentationMode mode) {
    // An AudioSystem already present is kept with its own mode, so repeated calls are harmless.
    if (runtime.GetSystem<AudioSystem>() == nullptr) runtime.AddSystem<AudioSystem>(mode);
}

const std::vector<RecordedSound>& RecordedSounds(Runtime& runtime) {
    // Static, so the returned reference stays valid when there is no mixer.
    static const std::vector<RecordedSound> none;
    const AudioSystem* mixer = runtime.GetSystem<AudioSystem>();
    return mixer != nullptr ? mixer->Recorded() : none;
}

}  // namespace engine
