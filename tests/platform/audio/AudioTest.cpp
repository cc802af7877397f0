// Audio sources on the headless mixer (and SDL2_mixer's dummy device): channels, overlaps, loops,
// volumes and the record of every play.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/anim/AnimationBinding.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/object/Runtime.hpp"
#include "support/RuntimeFixture.hpp"

using namespace engine;

namespace {

// A silent 16-bit mono WAVE file of the given length.
void WriteWave(const std::filesystem::path& file, double seconds, int rate = 8000) {
    // Half a second at the default rate gives 4000 samples, and so 8000 bytes of sound.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataSize = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk with
    // its head and 8 for the data head make 36, plus the samples.
    u32(36 + dataSize);
    out.write("WAVEfmt ", 8);
    // Length of the format body that follows: two 2-byte, two 4-byte and two more 2-byte fields.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of two bytes a sample, so 16000 at the default rate.
    u32(static_cast<std::uint32_t>(rate) * 2);
    // Bytes per sample frame, then bits per sample; both must agree with the two bytes used for
    // the data size.
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataSize);
    std::string silence(dataSize, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// Fixture that puts a runtime with the audio system over a temporary asset folder. The base class
// calls Configure to write the sound files and Install to add the mixer, and both read the
// presentation mode.
struct Audio : testsupport::RuntimeFixture {
    PresentationMode mode = PresentationMode::Headless;

    void Start(PresentationMode presentation = PresentationMode::Headless) {
        // The mode has to be set before the runtime starts, because Configure and Install read it
        // during the start.
        mode = presentation;
        StartRuntime();
    }
    void Configure(RuntimeOptions& o) override {
        o.userFolder = dir.Path() / "user";
        o.assetRoot = dir.Path() / "assets";
        std::filesystem::create_directories(o.assetRoot / "sounds");
        WriteWave(o.assetRoot / "sounds/jump.wav", 0.5);
        WriteWave(o.assetRoot / "sounds/coin.wav", 0.25);
        WriteWave(o.assetRoot / "sounds/theme.wav", 1.0);
        // One file has a sound's extension but no sound in it, the other an extension that is not
        // a sound's, so each reaches a different refusal.
        std::ofstream(o.assetRoot / "sounds/broken.wav") << "not a sound";
        std::ofstream(o.assetRoot / "sounds/notes.txt") << "la la";
        o.headless = mode == PresentationMode::Headless;
    }
    void Install(Runtime& r) override {
        // Every step count in these tests rests on this frame time: Step(2) is 0.1 s and Step(10)
        // is 0.5 s.
        r.headlessFrameTime = 0.05f;
        InstallAudioSystem(r, mode);
    }

    // Loads through the runtime's assets and returns a reference holding both path and clip. A
    // failed load fails the test with the loader's message but still returns the reference.
    AssetRef<AudioClip> Clip(const std::string& path) {
        std::string error;
        AssetRef<AudioClip> ref;
        ref.path = path;
        ref.asset = rt->assets().Load<AudioClip>(path, error);
        EXPECT_TRUE(ref.asset) << error;
        return ref;
    }
    // Builds a source on its own new object. Without a clip path the source has no clip of its own
    // and serves for one-shots.
    AudioSource* Source(const std::string& name, const std::string& clip = "", bool loop = false) {
        auto* s = rt->CreateObject(name)->AddComponent<AudioSource>();
        if (!clip.empty()) s->clip = Clip(clip);
        s->loop = loop;
        return s;
    }
    AudioSystem& Mixer() { return *rt->GetSystem<AudioSystem>(); }
};

TEST_F(Audio, ClipLengthsComeFromTheFilesAndBadFilesAreRefused) {
    EXPECT_NEAR(Clip("sounds/jump.wav").Get()->length, 0.5, 1e-9);
    struct Bad {
        const char* path;
        const char* message;
    };
    const Bad cases[] = {
        {"sounds/broken.wav", "sounds/broken.wav: not a WAVE file"},
        {"sounds/notes.txt", "sounds/notes.txt: not a sound file"},
        {"sounds/none.wav", "missing asset \"sounds/none.wav\""},
    };
    for (const auto& b : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(rt->assets().Load<AudioClip>(b.path, error), nullptr) << b.path;
        EXPECT_NE(error.find(b.message), std::string::npos) << b.path << " gave: " << error;
    }
}

// The length is found by walking the chunks: others (odd-sized ones padded, long ones past the
// first bytes of the file) are stepped over, and a file that ends early or has no rate is refused.
TEST(WaveLength, ChunksAreWalkedToTheSoundAndBrokenHeadsAreRefused) {
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // The size field counts the body without its padding byte: "abc" is stored with size 3 but
    // takes 8 + 3 + 1 = 12 bytes, and a reader that forgets the pad lands one byte off.
    auto chunk = [&](const std::string& id, const std::string& body) {
        return id + u32(static_cast<std::uint32_t>(body.size())) + body + std::string(body.size() % 2, '\0');
    };
    // 8000 bytes a second: mono 16-bit at 4000 Hz, with two extra bytes the reader skips.
    const std::string fmt =
        chunk("fmt ", std::string("\1\0\1\0", 4) + u32(4000) + u32(8000) + std::string("\2\0\20\0\0\0", 6));
    // Only the head of the chunk is written. Its stated 4000 bytes at 8000 bytes a second give the
    // half second expected below.
    const std::string data = "data" + u32(4000);  // half a second; the samples themselves are not read
    struct Case {
        const char* name;
        std::string body;
        double seconds;  // below zero: refused with the message
        const char* message;
    };
    // The last case keeps a sample rate of 4000 and sets only the bytes per second to zero, the
    // number the length is divided by.
    const Case cases[] = {
        {"plain", fmt + data, 0.5, ""},
        {"odd chunk first", chunk("LIST", "abc") + fmt + data, 0.5, ""},
        {"long chunk between", fmt + chunk("junk", std::string(1000, 'x')) + data, 0.5, ""},
        {"data before fmt", data + fmt, -1, "a WAVE file without a format or sound"},
        {"ends in a head", fmt + "da", -1, "a WAVE file without a format or sound"},
        {"no rate",
         chunk("fmt ", std::string("\1\0\1\0", 4) + u32(4000) + u32(0) + std::string(4, '\0')) + data, -1,
         "a WAVE file without channels or rate"},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.Path() / "t.wav";
        const std::string body = "WAVE" + c.body;
        std::ofstream(file, std::ios::binary)
            << "RIFF" << u32(static_cast<std::uint32_t>(body.size())) << body;
        // Starts at a value no good file gives, so a success that forgot to set the length would
        // show.
        double seconds = -1;
        std::string error;
        const bool ok = ReadWaveLength(file.string(), seconds, error);
        if (c.seconds >= 0) {
            EXPECT_TRUE(ok) << error;
            EXPECT_DOUBLE_EQ(seconds, c.seconds);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error, c.message);
        }
    }
}

TEST_F(Audio, OneShotsOverlapOnTheEffectsChannelsAndAreRecorded) {
    AudioSource* fx = Source("Sound");
    // Two frames first, so the plays are recorded at 0.1 s and not at zero.
    rt->Step(2);
    fx->PlayOneShot(Clip("sounds/jump.wav"));
    fx->PlayOneShot(Clip("sounds/jump.wav"));
    fx->PlayOneShot(Clip("sounds/coin.wav"), 0.5f);
    // Effects take free channels from 1 upward, in the order they were played, and leave the music
    // channel alone.
    EXPECT_EQ(Mixer().ClipOnChannel(1), "sounds/jump.wav");
    EXPECT_EQ(Mixer().ClipOnChannel(2), "sounds/jump.wav");
    EXPECT_EQ(Mixer().ClipOnChannel(3), "sounds/coin.wav");
    EXPECT_EQ(Mixer().ClipOnChannel(AudioSystem::kMusicChannel), "");
    EXPECT_TRUE(fx->IsSounding());
    EXPECT_FALSE(fx->IsPlaying());  // one-shots are not the source's own clip
    const auto& rec = RecordedSounds(*rt);
    ASSERT_EQ(rec.size(), 3u);
    for (const auto& r : rec) {
        EXPECT_NEAR(r.t, 0.1, 1e-6);
        EXPECT_EQ(r.channel, "fx");
        EXPECT_TRUE(r.audible);
    }
    EXPECT_EQ(rec[2].clip, "sounds/coin.wav");
    rt->Step(6);  // 0.3 s: the coin has finished, the jumps still sound
    EXPECT_EQ(Mixer().ClipOnChannel(3), "");
    EXPECT_EQ(Mixer().ClipOnChannel(1), "sounds/jump.wav");
    // Ten frames since the plays make 0.5 s, the full length of the jump.
    rt->Step(4);
    EXPECT_FALSE(fx->IsSounding());
}

// Looping is what sends a source's clip to the music channel; both sources here loop, so they
// compete for it.
TEST_F(Audio, LoopingMusicHoldsTheReservedChannelUntilReplacedOrStopped) {
    AudioSource* menu = Source("Menu", "sounds/theme.wav", true);
    AudioSource* level = Source("Level", "sounds/jump.wav", true);
    menu->Play();
    // Five seconds against a clip of one second.
    rt->Step(100);  // far past the clip's length: it loops
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_EQ(Mixer().ClipOnChannel(AudioSystem::kMusicChannel), "sounds/theme.wav");
    level->Play();  // one music channel: the level's music takes over
    EXPECT_FALSE(menu->IsPlaying());
    EXPECT_TRUE(level->IsPlaying());
    level->Stop();
    EXPECT_FALSE(level->IsPlaying());
    const auto& rec = RecordedSounds(*rt);
    // One record for each Play call: the menu's repeats during those five seconds add none.
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].channel, "music");
    EXPECT_EQ(rec[1].channel, "music");
    EXPECT_EQ(rec[1].clip, "sounds/jump.wav");
}

TEST_F(Audio, APlayOfTheSourcesOwnClipReplacesItsLastPlayButNotItsOneShots) {
    AudioSource* s = Source("Sound", "sounds/jump.wav");
    s->PlayOneShot(Clip("sounds/coin.wav"));
    s->Play();
    s->Play();
    int busy = 0;
    // Counts the channels in use, music included, so the test does not depend on which ones the
    // plays landed on.
    for (int ch = 0; ch < AudioSystem::kChannels; ++ch) busy += Mixer().ClipOnChannel(ch).empty() ? 0 : 1;
    EXPECT_EQ(busy, 2);  // the coin and one jump
    EXPECT_TRUE(s->IsPlaying());
    rt->Step(8);  // 0.4 s
    EXPECT_TRUE(s->IsPlaying());
    // Eleven frames make 0.55 s, just past the clip's half second.
    rt->Step(3);
    EXPECT_FALSE(s->IsPlaying());  // a clip that does not loop ends with its length
    // The source's own clip has ended by now, so only this one-shot could keep it sounding after
    // the Stop.
    s->PlayOneShot(Clip("sounds/coin.wav"));
    s->Stop();  // silences the one-shots too
    EXPECT_FALSE(s->IsSounding());
}

TEST_F(Audio, SilentPlaysAreRecordedAsNotAudible) {
    AudioSource* music = Source("Music", "sounds/theme.wav", true);
    // A source at volume zero and a one-shot scaled by zero are both recorded with audible false;
    // the play itself is not skipped.
    music->volume = 0;
    music->Play();
    AudioSource* fx = Source("Fx");
    fx->PlayOneShot(Clip("sounds/coin.wav"), 0.0f);
    fx->PlayOneShot(Clip("sounds/coin.wav"), 1.0f);
    const auto& rec = RecordedSounds(*rt);
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_FALSE(rec[0].audible);
    EXPECT_FALSE(rec[1].audible);
    EXPECT_TRUE(rec[2].audible);
    // Muting later leaves the music running: it can be made audible again where it is.
    music->volume = 1;
    rt->Step(3);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Audio, SwitchingTheSourceOffOrRemovingItSilencesIt) {
    AudioSource* a = Source("A", "sounds/theme.wav", true);
    AudioSource* b = Source("B");
    a->Play();
    b->PlayOneShot(Clip("sounds/jump.wav"));
    // Switching off silences at once, with no frame in between, while the destroyed object below
    // is checked after a step.
    a->Object().SetActive(false);
    EXPECT_EQ(Mixer().ClipOnChannel(AudioSystem::kMusicChannel), "");
    rt->Destroy(&b->Object());
    rt->Step();
    EXPECT_EQ(Mixer().ClipOnChannel(1), "");
    // A switched-off source refuses to play, and says so.
    a->Play();
    // Still the two plays from before: the refused one leaves no record.
    EXPECT_EQ(RecordedSounds(*rt).size(), 2u);
    EXPECT_EQ(Mixer().ClipOnChannel(AudioSystem::kMusicChannel), "");
}

TEST_F(Audio, SoundsHoldWhileTheApplicationIsAwayAndGoOnWhereTheyWere) {
    AudioSource* fx = Source("Fx", "sounds/jump.wav");  // half a second
    fx->Play();
    rt->Step(4);  // 0.2 s played
    rt->SendAppPause(true);
    // Forty frames are four times the clip's length, so it would have ended long ago if its time
    // ran on during the pause.
    rt->Step(40);  // two seconds away
    EXPECT_TRUE(fx->IsPlaying());
    rt->SendAppPause(false);
    // 0.2 s before the pause and 0.25 s after it leave the clip 0.05 s short of its end; the next
    // two frames pass it.
    rt->Step(5);  // 0.45 s played
    EXPECT_TRUE(fx->IsPlaying());
    rt->Step(2);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(RecordedSounds(*rt).size(), 1u);  // going on is not a new play
}

TEST_F(Audio, WhenEveryEffectsChannelIsBusyTheOldestEffectMakesRoom) {
    AudioSource* fx = Source("Fx");
    fx->PlayOneShot(Clip("sounds/coin.wav"));  // the oldest
    // One channel is kept for music and the coin holds another, so this loop fills the remaining
    // kChannels - 2 and none is free.
    for (int i = 1; i < AudioSystem::kChannels - 1; ++i) fx->PlayOneShot(Clip("sounds/jump.wav"));
    fx->PlayOneShot(Clip("sounds/theme.wav"));
    // The theme takes channel 1, where the coin started, although the coin is the shortest clip
    // and would have ended first anyway.
    EXPECT_EQ(Mixer().ClipOnChannel(1), "sounds/theme.wav");
    EXPECT_EQ(Mixer().ClipOnChannel(AudioSystem::kMusicChannel), "");  // never used by effects
}

TEST_F(Audio, ASceneSourceCanStartItselfAndTakesItsFieldsFromFiles) {
    // The fields are written on a template, and playOnBegin acts on the spawned copy once a frame
    // has run.
    auto* s = rt->CreateTemplate("Ambience")->AddComponent<AudioSource>();
    const AssetLookup assets = RuntimeAssets(*rt);
    ASSERT_EQ(WriteField(*s, "clip", "sounds/theme.wav", nullptr, assets), "");
    ASSERT_EQ(WriteField(*s, "loop", true, nullptr, assets), "");
    ASSERT_EQ(WriteField(*s, "playOnBegin", true, nullptr, assets), "");
    // The missing clip is refused, and the theme heard at the end shows that the earlier value was
    // kept.
    EXPECT_NE(WriteField(*s, "clip", "sounds/none.wav", nullptr, assets), "");
    rt->Spawn(s->Object());
    rt->Step();
    EXPECT_EQ(Mixer().ClipOnChannel(AudioSystem::kMusicChannel), "sounds/theme.wav");
}

TEST_F(Audio, AWindowedRunWithoutASoundDeviceRecordsAndSaysSoOnce) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = old != nullptr ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The headless runtime from the fixture goes first, so the windowed one starts afresh with the
    // driver name set above.
    rt.reset();
    Start(PresentationMode::Windowed);
    // The variable is put back as soon as the runtime has started, before any check can end the
    // test. One that was unset is removed again, not left empty.
    if (old != nullptr)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(Mixer().HasDevice());
    int said = 0;
    for (const auto& e : rt->log.Entries())
        said += e.text.find("no audio device") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
    AudioSource* s = Source("Music", "sounds/theme.wav", true);
    s->Play();
    s->PlayOneShot(Clip("sounds/coin.wav"));
    // Without a device the plays are still recorded and the source still counts as playing, so
    // game logic that asks gets the usual answers.
    EXPECT_EQ(RecordedSounds(*rt).size(), 2u);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(Audio, TheDummyDeviceMixesForRealAndStillRecords) {
    rt.reset();
    // The final 0 keeps a driver already named in the environment; the dummy is used only when
    // none is.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Start(PresentationMode::Windowed);
    ASSERT_TRUE(Mixer().HasDevice()) << "SDL2_mixer could not open the dummy device";
    AudioSource* s = Source("Music", "sounds/theme.wav", true);
    // The clip is loaded after the device has opened, and then carries a native sound as well as
    // its length.
    EXPECT_NE(s->clip.Get()->Native(), nullptr);
    EXPECT_NEAR(s->clip.Get()->length, 1.0, 0.01);
    s->Play();
    s->PlayOneShot(Clip("sounds/coin.wav"));
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(Mixer().ClipOnChannel(AudioSystem::kMusicChannel), "sounds/theme.wav");
    // The volume is changed in mid-play and a frame run, to show that the music goes on and is not
    // restarted or dropped.
    s->volume = 0.5f;
    rt->Step();
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(RecordedSounds(*rt).size(), 2u);
}

}  // namespace
