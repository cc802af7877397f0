/*
 * Forwards a component's sound requests to the runtime's AudioSystem, which holds all playing
 * state; nothing here remembers what sounds. Without a runtime or mixer the requests do nothing
 * and the queries answer false. Beginning, deactivation and application pauses drive the same
 * mixer calls.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/audio/AudioSystem.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

SILKLINE_COMPONENT(AudioSource) {
    SILKLINE_FIELD(clip);
    SILKLINE_FIELD(loop);
    SILKLINE_FIELD(volume);
    SILKLINE_FIELD(playOnBegin);
    SILKLINE_METHOD(Play);
    SILKLINE_METHOD(Stop);
}

namespace {

// Looked up on each call, so no pointer to a mixer is kept that could outlive it.
AudioSystem* Mixer() {
    return Runtime::Exists() ? Runtime::Get().GetSystem<AudioSystem>() : nullptr;
}

}  // namespace

void AudioSource::Play() {
    // A missing mixer or clip is passed over silently, while playing on a switched-off source is
    // logged.
    AudioSystem* mixer = Mixer();
    if (mixer == nullptr || !clip) return;
    if (!IsActiveAndEnabled()) {
        LogError("AudioSource on " + (HasObject() ? Object().Path() : std::string("?")) +
                 ": cannot play while it is switched off");
        return;
    }
    // Not a one-shot, so the mixer first stops this source's previous Play.
    mixer->Play(*this, clip.asset, loop, false, 1.0f);
}

void AudioSource::Stop() {
    if (AudioSystem* mixer = Mixer()) mixer->Stop(*this);
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale) {
    PlayOneShot(oneShot.asset, volumeScale);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    AudioSystem* mixer = Mixer();
    if (mixer == nullptr || !oneShot) return;
    if (!IsActiveAndEnabled()) {
        LogError("AudioSource on " + (HasObject() ? Object().Path() : std::string("?")) +
                 ": cannot play while it is switched off");
        return;
    }
    // Never loops, and leaves the source's other sounds running.
    mixer->Play(*this, oneShot, false, true, volumeScale);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* mixer = Mixer();
    return mixer != nullptr && mixer->IsPlaying(*this, true);
}

bool AudioSource::IsSounding() const {
    const AudioSystem* mixer = Mixer();
    return mixer != nullptr && mixer->IsPlaying(*this, false);
}

void AudioSource::OnBegin() {
    if (playOnBegin) Play();
}

// Silences one-shots as well as the main clip.
void AudioSource::OnDeactivate() {
    Stop();
}

void AudioSource::OnAppPause(bool paused) {
    if (AudioSystem* mixer = Mixer()) mixer->SetPaused(*this, paused);
}

}  // namespace engine
