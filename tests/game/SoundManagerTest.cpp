/*
 * Checks when SoundManager lets music and effects be heard, using a headless audio system that
 * records the plays started. Two switches, read from the preferences SoundBG and SoundFX when the
 * manager is created and written back at quit, control a looping music channel and an effects
 * channel. Tests set preferences, start a manager, call it, then compare the channel's state with
 * the recorded plays. The audio system has to be installed again after each Restart, before the
 * manager starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameTestSupport.hpp"
#include "game/SoundManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/ui/UIButton.hpp"

namespace silkline {
namespace {

// Builds a clip in memory, so no sound file is needed. The path is set on both the reference and
// the asset, because tests find a play by its clip path.
SoundClipRef Clip(const std::string& path) {
    SoundClipRef ref;
    ref.path = path;
    ref.asset = std::make_shared<engine::AudioClip>();
    ref.asset->path = path;
    ref.asset->length = 2.0;
    return ref;
}

class Sound : public testing::RuntimeFixture {
protected:
    void SetUp() override {
        // The base has to run first, since the audio system is installed into the runtime it
        // provides.
        RuntimeFixture::SetUp();
        engine::InstallAudioSystem(*rt, engine::PresentationMode::Headless);
    }
    // A new run with nothing stored yet.
    void FreshRun() {
        Restart();
        // Stored preferences outlive a restart, so without this a table case would inherit the
        // switches of the one before it.
        rt->prefs().DeleteAll();
        engine::InstallAudioSystem(*rt, engine::PresentationMode::Headless);
    }
    // Each call adds another manager and points sound at it; earlier ones stay in the runtime.
    SoundManager* Start() {
        sound = rt->CreateObject("SoundManager")->AddComponent<SoundManager>();
        return sound;
    }
    // Plays recorded on a channel ("music" or "fx") since the start.
    [[nodiscard]] std::vector<engine::RecordedSound> Plays(const std::string& channel) const {
        std::vector<engine::RecordedSound> out;
        for (const auto& r : engine::RecordedSounds(*rt)) {
            if (r.channel == channel) out.push_back(r);
        }
        return out;
    }
    // Usable after Start, since both accessors go through the manager that it creates.
    engine::AudioSource& Music() const { return *sound->aSBackGround.Get(); }
    engine::AudioSource& Effects() const { return *sound->aSFX.Get(); }

    SoundManager* sound = nullptr;
};

TEST_F(Sound, TwoChannelsOnItsOwnObjectAtFullVolume) {
    Start();
    ASSERT_FALSE(sound->aSBackGround.IsEmpty());
    ASSERT_FALSE(sound->aSFX.IsEmpty());
    // Two separate sources on one object, so that music and effects can have their own volume and
    // loop setting.
    EXPECT_NE(sound->aSBackGround.Get(), sound->aSFX.Get());
    EXPECT_EQ(&Music().Object(), &sound->Object());
    EXPECT_EQ(&Effects().Object(), &sound->Object());
    EXPECT_TRUE(Music().loop);
    EXPECT_FALSE(Effects().loop);
    EXPECT_EQ(Music().volume, 1.0f);
    EXPECT_EQ(Effects().volume, 1.0f);
    EXPECT_EQ(SoundManager::instance.Get(), sound);
}

TEST_F(Sound, SwitchesComeFromThePreferences) {
    struct Case {
        const char* title;
        std::optional<int> soundBG;
        std::optional<int> soundFX;
        bool isSoundBG;
        bool isSoundFX;
    };
    // A missing key counts as on, but a stored value is on just when it equals 1. That is why 2
    // and -1 both read as off.
    const Case cases[] = {
        {"nothing stored: both on", std::nullopt, std::nullopt, true, true},
        {"music off", 0, std::nullopt, false, true},
        {"effects off", std::nullopt, 0, true, false},
        {"any value but 1 is off", 2, -1, false, false},
        {"both on", 1, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        FreshRun();
        // Set before Start, because the manager reads its switches at creation.
        if (c.soundBG) rt->prefs().SetInt("SoundBG", *c.soundBG);
        if (c.soundFX) rt->prefs().SetInt("SoundFX", *c.soundFX);
        Start();
        EXPECT_EQ(sound->GetSoundBG(), c.isSoundBG);
        EXPECT_EQ(sound->GetSoundFX(), c.isSoundFX);
        // A switch that is off does not touch the volume at creation.
        EXPECT_EQ(Music().volume, 1.0f);
        EXPECT_EQ(Effects().volume, 1.0f);
    }
}

TEST_F(Sound, EveryButtonClicksUnlessItHasItsOwnSound) {
    Start()->aCButtonClick = Clip("sounds/click.wav");
    // Any target with an operation will do: the sound manager's own switch.
    auto* plain = rt->CreateObject("Pause")->AddComponent<engine::UIButton>();
    // Both buttons run the same operation, which sets a switch to the value it already has. The
    // one difference that matters is clickSound, so two clicks must give one recorded play.
    plain->target = sound;
    plain->method = "SetSoundBG";
    plain->argument.value = true;
    auto* own = rt->CreateObject("Level 1")->AddComponent<engine::UIButton>();
    own->target = sound;
    own->method = "SetSoundBG";
    own->argument.value = true;
    own->clickSound = false;

    // A true result shows that the target's operation was found and run, so a missing click sound
    // cannot be blamed on a dead button.
    ASSERT_TRUE(plain->Click());
    ASSERT_TRUE(own->Click());
    ASSERT_EQ(Plays("fx").size(), 1u);
    EXPECT_EQ(Plays("fx")[0].clip, "sounds/click.wav");
}

TEST_F(Sound, MusicAndItsSwitch) {
    const SoundClipRef level = Clip("music/level_1.wav");
    const SoundClipRef menu = Clip("music/menu.wav");
    struct Case {
        const char* title;
        std::optional<int> storedSoundBG;
        std::function<void(SoundManager&)> actions;
        std::string clip;  // assigned to the music channel at the end
        bool playing;
        float volume;
        int musicPlays;  // plays started on the music channel
    };
    // Two rules explain these cases. PlaySoundBG always assigns the clip, but starts it just when
    // the switch is on at that moment. SetSoundBG changes the volume and neither starts nor stops
    // a clip, so music given while off stays silent until another clip is played.
    const Case cases[] = {
        {"music on: the clip plays looping", std::nullopt, [&](SoundManager& s) { s.PlaySoundBG(level); },
         "music/level_1.wav", true, 1.0f, 1},
        {"a new clip replaces the old one", std::nullopt,
         [&](SoundManager& s) {
             s.PlaySoundBG(menu);
             s.PlaySoundBG(level);
         },
         "music/level_1.wav", true, 1.0f, 2},
        {"none clears the channel", std::nullopt,
         [&](SoundManager& s) {
             s.PlaySoundBG(level);
             s.PlaySoundBG({});
         },
         "", false, 1.0f, 1},
        {"stored off: the clip is assigned silently", 0, [&](SoundManager& s) { s.PlaySoundBG(level); },
         "music/level_1.wav", false, 1.0f, 0},
        {"switched on during the level: volume 1, still no music", 0,
         [&](SoundManager& s) {
             s.PlaySoundBG(level);
             s.SetSoundBG(true);
         },
         "music/level_1.wav", false, 1.0f, 0},
        {"switched on, the next clip is heard", 0,
         [&](SoundManager& s) {
             s.PlaySoundBG(level);
             // Flips the switch through its getter, as a toggle would: stored 0 reads as false, so
             // this turns the music on.
             s.SetSoundBG(!s.GetSoundBG());
             s.PlaySoundBG(menu);
         },
         "music/menu.wav", true, 1.0f, 1},
        {"muted while playing: it goes on at volume 0", std::nullopt,
         [&](SoundManager& s) {
             s.PlaySoundBG(level);
             s.SetSoundBG(false);
         },
         "music/level_1.wav", true, 0.0f, 1},
        {"muted and unmuted: it goes on where it was, not restarted", std::nullopt,
         [&](SoundManager& s) {
             s.PlaySoundBG(level);
             s.SetSoundBG(false);
             s.SetSoundBG(true);
         },
         "music/level_1.wav", true, 1.0f, 1},
        {"a clip given while muted ends the old one and stays silent", std::nullopt,
         [&](SoundManager& s) {
             s.PlaySoundBG(level);
             s.SetSoundBG(false);
             // The menu clip is assigned but not started, so the count stays at 1 from the level
             // clip. Unmuting then restores the volume to 1 and still nothing plays.
             s.PlaySoundBG(menu);
             s.SetSoundBG(true);
         },
         "music/menu.wav", false, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        FreshRun();
        if (c.storedSoundBG) rt->prefs().SetInt("SoundBG", *c.storedSoundBG);
        Start();
        c.actions(*sound);
        // Lets the audio system run a few steps, so the checks see a settled state and not just
        // the effect of the calls.
        rt->Step(3);
        EXPECT_EQ(Music().clip.path, c.clip);
        EXPECT_EQ(Music().IsPlaying(), c.playing);
        EXPECT_EQ(Music().volume, c.volume);
        // The count tells a clip that went on playing from one that was restarted, which clip,
        // volume and IsPlaying cannot show.
        EXPECT_EQ(static_cast<int>(Plays("music").size()), c.musicPlays);
    }
}

TEST_F(Sound, EffectsOverlapAndHonourTheirSwitch) {
    Start();
    const SoundClipRef coin = Clip("sounds/coin.wav");
    const SoundClipRef jump = Clip("sounds/jump.wav");
    sound->PlaySFX(coin);
    sound->PlaySFX(jump);
    // An empty clip is ignored without a recorded play, so callers need no check of their own and
    // the count stays at 2.
    sound->PlaySFX({});  // a caller whose clip is not assigned
    ASSERT_EQ(Plays("fx").size(), 2u);
    EXPECT_TRUE(Effects().IsSounding());

    // Switched off: sounding effects are muted at once and new ones are refused.
    sound->SetSoundFX(false);
    EXPECT_EQ(Effects().volume, 0.0f);
    sound->PlaySFX(coin);
    // The refused effect leaves no record at all, so it is not merely played at volume 0.
    EXPECT_EQ(Plays("fx").size(), 2u);

    sound->SetSoundFX(true);
    EXPECT_EQ(Effects().volume, 1.0f);
    sound->PlaySFX(coin);
    EXPECT_EQ(Plays("fx").size(), 3u);
    EXPECT_TRUE(Plays("music").empty());
}

TEST_F(Sound, SwitchesAreWrittenOnlyAtQuit) {
    Start();
    sound->SetSoundBG(false);
    // The setter changes the running manager but leaves the preferences alone.
    EXPECT_FALSE(rt->prefs().HasKey("SoundBG"));
    // Killed without a quit notification: the change is lost.
    Restart();
    engine::InstallAudioSystem(*rt, engine::PresentationMode::Headless);
    Start();
    EXPECT_TRUE(sound->GetSoundBG());

    sound->SetSoundBG(false);
    // This switch was on already. It is written as 1 all the same, so quitting stores both values
    // and not just the changed one.
    sound->SetSoundFX(true);
    rt->SendAppQuit();
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(rt->prefs().GetInt("SoundBG", -1), 0);
    EXPECT_EQ(rt->prefs().GetInt("SoundFX", -1), 1);
    Restart();
    engine::InstallAudioSystem(*rt, engine::PresentationMode::Headless);
    Start();
    EXPECT_FALSE(sound->GetSoundBG());
    EXPECT_TRUE(sound->GetSoundFX());
}

TEST_F(Sound, TheNewestSoundManagerTakesTheSlot) {
    auto* first = Start();
    auto* second = Start();
    EXPECT_EQ(SoundManager::instance.Get(), second);
    // Destroying the newest manager empties the slot. It does not fall back to the first one,
    // which is still alive.
    rt->Destroy(&second->Object());
    // The slot is checked after a step, which gives the runtime the chance to carry out the
    // destruction.
    rt->Step();
    EXPECT_TRUE(SoundManager::instance.IsEmpty());
    (void)first;
}

}  // namespace
}  // namespace silkline
