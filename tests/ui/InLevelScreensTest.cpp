// The in-level screens: the lose and finish panels, the pause screen, the HUD's health bar and
// the hostage time bar.
#include <gtest/gtest.h>

#include <optional>

#include "ScreenFixture.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "ui/HealthManager.hpp"

namespace silkline::testing {
namespace {

using Kind = CheckPointSaveLoadData::AttributeChecPoint;
using Screens = ScreenFixture;

// The number after each kind is its x position, and the order gives the index used elsewhere: 0 is
// the start, 1 the save point at 10, 2 the finish at 30.
const std::vector<CheckPointPlan> kSimpleLevel = {{Kind::Start, 0}, {Kind::Save, 10}, {Kind::Finish, 30}};

// The panel first shows the lives held before the death and takes the lost one off later, so the
// text is read on both sides of the change, at 0.45 s and at 0.55 s.
TEST_F(Screens, TheLosePanelShowsTheLivesBeforeThenAfterHalfASecond) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().PlayerDie();  // the first of three
    Lose().EventButtonPlay();
    // Play resumes one second after the button, so 1.1 s is just enough. A death before that would
    // still fall in the Result status.
    PlaySeconds(1.1);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);

    Level().PlayerDie();  // the second of three
    EXPECT_EQ(TextAt("/Canvas/Result/Lose/Life"), "X 2");
    PlaySeconds(0.45);
    EXPECT_EQ(TextAt("/Canvas/Result/Lose/Life"), "X 2");
    PlaySeconds(0.1);
    // The leading space belongs to the later text only; the text set at the moment of death has
    // none.
    EXPECT_EQ(TextAt("/Canvas/Result/Lose/Life"), " X 1");
}

// 1234 needs 123 steps of 10 points and one more for the last 4, which must stop at 1234 and not
// at 1240. 100 divides evenly, and 0 has nothing to count at all.
TEST_F(Screens, TheFinishCountUpEndsExactlyOnThePoints) {
    for (int points : {1234, 0, 100}) {
        SCOPED_TRACE("points " + std::to_string(points));
        Restart();
        BuildLevelWithScreens(kSimpleLevel);
        ComeFromMenu();
        PlayIntroToTheEnd();
        Level().AddPoint(points);
        Level().GameFinish();
        EXPECT_EQ(TextAt("/Canvas/Result/Finish/Point"), "0");
        // 500 points a second at the default speed.
        const int steps = points / 10;  // 10 points per 0.02 s step
        // The count moves with physics steps, not with frames, so its length is measured in
        // stepCount. The limit of 1000 ends the loop if isEffect stays set, and the upper bound
        // below then fails.
        const std::int64_t stepsBefore = rt->time.stepCount;
        while (Finish().isEffect && rt->time.stepCount - stepsBefore < 1000) rt->Step();
        const std::int64_t taken = rt->time.stepCount - stepsBefore;
        // One step of slack either way allows for rounding: 1234 may take 122 to 124 steps, 100
        // may take 9 to 11. For 0 both bounds become 1, so an empty count still needs one step to
        // end.
        EXPECT_LE(taken, std::max(1, steps + 1));
        EXPECT_GE(taken, std::max(1, steps - 1));
        EXPECT_EQ(TextAt("/Canvas/Result/Finish/Point"), std::to_string(points));
    }
}

// 1000 points need about two seconds, so a count stopped after 0.1 s is far from its end and a
// frozen number cannot be mistaken for a finished one.
TEST_F(Screens, TheCountUpHaltsOutsideTheResultStatus) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().AddPoint(1000);
    Level().GameFinish();
    const std::int64_t start = rt->time.stepCount;
    while (rt->time.stepCount < start + 5) rt->Step();  // 0.1 s of steps: about 50 points
    const int counted = std::stoi(TextAt("/Canvas/Result/Finish/Point"));
    EXPECT_GE(counted, 45);
    EXPECT_LE(counted, 50);
    Game().ChangeGameStatus(GameStatus::Pause);
    // Thirty frames are about half a second, which would add some 250 points if the count ran on
    // during the pause.
    rt->Step(30);
    EXPECT_EQ(std::stoi(TextAt("/Canvas/Result/Finish/Point")), counted);
    // A halted count is not a finished one, so the flag has to stay set.
    EXPECT_TRUE(Finish().isEffect);
    // Back in the result it goes on from where it stood.
    Game().ChangeGameStatus(GameStatus::Result);
    const std::int64_t resumed = rt->time.stepCount;
    while (rt->time.stepCount < resumed + 5) rt->Step();
    const int later = std::stoi(TextAt("/Canvas/Result/Finish/Point"));
    // Five more steps add about 50 to the number seen before the pause. Catching up on the paused
    // time would break the upper bound.
    EXPECT_GE(later, counted + 45);
    EXPECT_LE(later, counted + 51);
}

TEST_F(Screens, TheNextLevelButtonShowsOnlyWhenTheNextLevelIsOpen) {
    // Game over on a level never finished: the next one is still locked.
    BuildLevelWithScreens(kSimpleLevel);
    // Set before the level starts, so that the first death is already the last one and leads to
    // game over instead of the lose panel.
    Level().numberLifeInLevel = 1;
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().PlayerDie();
    EXPECT_FALSE(rt->FindObject("/Canvas/Result/Over/ButtonNext")->ActiveSelf());
    EXPECT_EQ(TextAt("/Canvas/Result/Over/Point"), "0");

    // A finish opens the next level, so the finish panel offers it.
    Restart();
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().GameFinish();
    EXPECT_TRUE(rt->FindObject("/Canvas/Result/Finish/ButtonNext")->ActiveSelf());

    // The same level played again after that finish: game over now offers the next level.
    Level().numberLifeInLevel = 1;
    // Starts the level over in the same scene. Ending the intro then brings the status back to
    // Playing, because a death reported during Result would not count.
    Level().LoadCheckPointStart();
    Intro().HideDisplayLevelGame();
    Level().PlayerDie();
    EXPECT_TRUE(rt->FindObject("/Canvas/Result/Over/ButtonNext")->ActiveSelf());

    // On the last level there is nothing after it.
    Game().indexLevelLoadScene = 2;
    // With the index moved to 2 by hand, GameFinish looks for a third level and finds none to
    // offer.
    Level().GameFinish();
    EXPECT_FALSE(rt->FindObject("/Canvas/Result/Finish/ButtonNext")->ActiveSelf());
}

TEST_F(Screens, PauseStopsPlayAndItsButtonsResumeOrSwitchTheSound) {
    // Stored before the level is built, so the pause screen starts from it. SoundFX stays unset,
    // and its picture below therefore shows the default, which is on.
    rt->prefs().SetInt("SoundBG", 0);
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    EXPECT_TRUE(Hidden("/Canvas/Pause"));

    Hud().GamePause();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
    EXPECT_TRUE(Shown("/Canvas/Pause"));
    // Looks the image up again on each call, since a button press changes the sprite of the same
    // image.
    auto picture = [this](const char* path) {
        return rt->FindObject(path)->GetComponent<engine::UIImage>()->sprite.path;
    };
    EXPECT_EQ(picture("/Canvas/Pause/Music"), "sprites/ui/icon_music_off.svg");
    EXPECT_EQ(picture("/Canvas/Pause/Effects"), "sprites/ui/icon_sfx_on.svg");

    Pause().EventButtonSoundBG();
    EXPECT_EQ(picture("/Canvas/Pause/Music"), "sprites/ui/icon_music_on.svg");
    EXPECT_EQ(rt->prefs().GetInt("SoundBG", -1), 1);
    Pause().EventButtonSoundBG();
    EXPECT_EQ(picture("/Canvas/Pause/Music"), "sprites/ui/icon_music_off.svg");
    Pause().EventButtonSoundFX();
    EXPECT_EQ(picture("/Canvas/Pause/Effects"), "sprites/ui/icon_sfx_off.svg");

    Pause().EventButtonPlay();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_TRUE(Hidden("/Canvas/Pause"));
}

// No stored value and a stored 1 mean on, everything else tried here means off. The number is not
// read as a truth value, or 2 and -1 would switch the sound on.
TEST_F(Screens, WithoutASoundManagerOnlyAStoredOneSwitchesASoundOn) {
    struct SwitchCase {
        std::optional<int> stored;
        bool on;
    };
    for (const SwitchCase c : {SwitchCase{std::nullopt, true}, SwitchCase{1, true}, SwitchCase{0, false},
                               SwitchCase{2, false}, SwitchCase{-1, false}}) {
        SCOPED_TRACE(c.stored ? "stored " + std::to_string(*c.stored) : std::string("nothing stored"));
        Restart();
        // The first case needs both keys to be absent, and the button press at the end of a round
        // writes SoundBG again.
        rt->prefs().DeleteAll();
        if (c.stored) {
            rt->prefs().SetInt("SoundBG", *c.stored);
            rt->prefs().SetInt("SoundFX", *c.stored);
        }
        BuildLevelWithScreens(kSimpleLevel);
        ComeFromMenu();
        PlayIntroToTheEnd();
        Hud().GamePause();
        auto picture = [this](const char* path) {
            return rt->FindObject(path)->GetComponent<engine::UIImage>()->sprite.path;
        };
        EXPECT_EQ(picture("/Canvas/Pause/Music"),
                  c.on ? "sprites/ui/icon_music_on.svg" : "sprites/ui/icon_music_off.svg");
        EXPECT_EQ(picture("/Canvas/Pause/Effects"),
                  c.on ? "sprites/ui/icon_sfx_on.svg" : "sprites/ui/icon_sfx_off.svg");
        // The switch flips from what it showed and stores 1 or 0.
        Pause().EventButtonSoundBG();
        // With 2 stored the picture shows off, so the press stores 1. The fallback of -7 keeps a
        // missing key from passing as either answer.
        EXPECT_EQ(rt->prefs().GetInt("SoundBG", -7), c.on ? 0 : 1);
    }
}

TEST_F(Screens, LeavingTheAppDuringPlayPausesTheGameButNotOtherwise) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    rt->Step();
    rt->SendAppPause(true);  // during the intro: nothing to pause yet
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
    EXPECT_TRUE(Hidden("/Canvas/Pause"));
    rt->SendAppPause(false);

    // Ending the intro moves the status to Playing, the one state here in which leaving the app
    // has an effect.
    Intro().HideDisplayLevelGame();
    rt->SendAppPause(true);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
    EXPECT_TRUE(Shown("/Canvas/Pause"));
    rt->SendAppPause(false);  // coming back leaves the choice to the player
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
}

// ShowHP takes the old health, the new health and the maximum. hpCurrent ends up as the new health
// kept within 0 and the maximum, while fillAmount moves towards that share at 0.5 a second.
TEST_F(Screens, TheHealthBarGlidesToTheNewHealthAndShowsBelowZeroAsEmpty) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    auto* bar = rt->FindObject("/Canvas/HUD/HealthBar")->GetComponent<engine::UIImage>();
    Hud().ShowHP(100, 70, 100);  // a hit of 30
    const std::int64_t start = rt->time.stepCount;
    while (rt->time.stepCount < start + 2) rt->Step();  // two physics steps at 0.5 a second
    // Two steps of 0.02 s at 0.5 a second take 0.02 off the full bar.
    EXPECT_NEAR(bar->fillAmount, 0.98f, 1e-4);
    EXPECT_TRUE(Hud().isEffectHealth);
    // The whole way from 1.0 to 0.7 takes 0.6 s, so the glide is over and its flag cleared.
    PlaySeconds(1.0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.7f);
    EXPECT_FALSE(Hud().isEffectHealth);

    Hud().ShowHP(70, -40, 100);
    PlaySeconds(2.0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    EXPECT_FALSE(Hud().isEffectHealth);
    EXPECT_EQ(Hud().hpCurrent, 0);

    // Healing past the top aims at a full bar, not beyond it; from nothing to full (a new life) the
    // bar is full at once.
    Hud().ShowHP(0, 150, 100);
    EXPECT_EQ(Hud().hpCurrent, 100);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    // Brings the bar down to 0.4 first, because a rise from 0 to full jumps and would show no
    // glide.
    Hud().ShowHP(100, 40, 100);
    PlaySeconds(2.0);
    Hud().ShowHP(40, 100, 100);  // a health pack glides up
    rt->Step();
    // One frame tells a glide from a jump: the rise of 0.6 needs 1.2 s.
    EXPECT_LT(bar->fillAmount, 1.0f);
    PlaySeconds(3.0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_FALSE(Hud().isEffectHealth);
    EXPECT_EQ(Hud().hpCurrent, 100);
}

}  // namespace
}  // namespace silkline::testing

namespace silkline::testing {
namespace {

// The first two fields go into UpdateHealth; the others are the expected width, whether the colour
// is the one for much time, and whether the bar stays active.
struct TimeBarCase {
    float used;
    float whole;
    float width;
    bool much;
    bool shown;
};

using TimeBar = RuntimeFixture;

// The width is the share of time left, so 3 of 10 used gives 0.7. Exactly half already counts as
// little. Once the time is up the bar is hidden and set back to full width and colour, so 12 of 10
// gives no negative width.
TEST_F(TimeBar, TheHostageTimeBarShrinksTurnsRedAtHalfAndGoesWhenTimeIsUp) {
    const std::vector<TimeBarCase> cases = {
        {0, 10, 1.0f, true, true},  {3, 10, 0.7f, true, true},   {5, 10, 0.5f, false, true},
        {9, 10, 0.1f, false, true}, {10, 10, 1.0f, true, false}, {12, 10, 1.0f, true, false},
    };
    for (const TimeBarCase& c : cases) {
        SCOPED_TRACE("used " + std::to_string(c.used));
        // Each case gets a fresh bar, so no colour, width or hidden state carries over from the
        // case before.
        engine::GameObject* bar = rt->CreateObject("Bar");
        auto* sprite = bar->AddComponent<engine::SpriteRenderer>();
        sprite->size = {1, 0.2f};
        auto* health = bar->AddComponent<HealthManager>();
        health->spriteHp = sprite;
        health->UpdateHealth(c.used, c.whole);
        EXPECT_FLOAT_EQ(sprite->size.x, c.width);
        EXPECT_FLOAT_EQ(sprite->size.y, 0.2f);
        EXPECT_EQ(sprite->color, c.much ? health->colorMuchHP : health->colorLittleHP);
        EXPECT_EQ(bar->ActiveSelf(), c.shown);
        rt->DestroyImmediate(bar);
    }
}

}  // namespace
}  // namespace silkline::testing
