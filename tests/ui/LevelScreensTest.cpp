/*
 * Builds small levels and plays them through their screens, from the intro through play to the
 * lose, game over, finish and pause panels, checking texts, visibility and the game status after
 * each move. The static GameManager::gameStatus ties the steps together: deaths, save points, the
 * count-up and leaving the app act only in the right status. A test builds the level, comes from
 * the menu and ends the intro before it can play; values read while building are set before that,
 * and a test with several rounds calls Restart first. The hostage time bar at the end needs only a
 * bare runtime.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "ui/HealthManager.hpp"

namespace silkline::testing {
namespace {

using Kind = CheckPointSaveLoadData::AttributeChecPoint;
using Screens = ScreenFixture;

// CheckPoint(i) follows this order, not the distance along the level: index 1 is the save point at
// 10, index 2 the finish at 30.
const std::vector<CheckPointPlan> kSimpleLevel = {{Kind::Start, 0}, {Kind::Save, 10}, {Kind::Finish, 30}};

TEST_F(Screens, TheIntroShowsTheLevelNumberAndItsEndStartsPlay) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    rt->Step();
    EXPECT_EQ(TextAt("/Canvas/Load/Intro/Level"), "LEVEL 1");
    EXPECT_EQ(Group("/Canvas/Load/Intro").alpha, 1);
    EXPECT_TRUE(Shown("/Canvas/Load"));
    EXPECT_TRUE(Hidden("/Canvas/HUD"));
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);

    // Stands in for the end event of the intro's animation; this call, not the passing of time,
    // starts play here.
    Intro().HideDisplayLevelGame();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_TRUE(Shown("/Canvas/HUD"));
    EXPECT_TRUE(Hidden("/Canvas/Load"));
    EXPECT_EQ(Group("/Canvas/Load/Intro").alpha, 0);
    EXPECT_EQ(TextAt("/Canvas/HUD/Life"), "3");
    EXPECT_EQ(TextAt("/Canvas/HUD/Point"), "0");
    // Points start from zero, but the gold shown is the total the player owns, so it is compared
    // with the game's own count.
    EXPECT_EQ(TextAt("/Canvas/HUD/Gold"), std::to_string(Game().GetGold()));

    // A second end event of the same intro (a looping clip) must not reset play again.
    Game().ChangeGameStatus(GameStatus::Pause);
    // The pause set just before makes a repeated start visible, since it would turn the status
    // back to Playing.
    Intro().HideDisplayLevelGame();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
}

// Nobody calls HideDisplayLevelGame here, so only the intro's own timer can start play. The status
// is read about 0.1 s before and 0.1 s after that time.
TEST_F(Screens, AnIntroWithoutAnimationStartsPlayByItself) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    rt->Step();
    PlaySeconds(DisplayPlayLevelGame::kTimeWithoutAnimation - 0.1);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
    PlaySeconds(0.2);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
}

// While the status is Loading the intro text stays empty, even over ten frames. The first frame in
// MenuLevel fills it in.
TEST_F(Screens, TheLevelWaitsForTheLoaderBeforeItsIntro) {
    BuildLevelWithScreens(kSimpleLevel);
    // Registers the level by hand in place of ComeFromMenu, so the test controls when loading ends
    // and the level does not take itself for one run on its own.
    Game().AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "", {}));
    Game().ChangeGameStatus(GameStatus::Loading);
    rt->Step(10);
    EXPECT_TRUE(TextAt("/Canvas/Load/Intro/Level").empty());
    Game().ChangeGameStatus(GameStatus::MenuLevel);
    rt->Step();
    EXPECT_EQ(TextAt("/Canvas/Load/Intro/Level"), "LEVEL 1");
    EXPECT_FALSE(rt->log.Contains("Che do choi thu"));
}

// Without ComeFromMenu no level is registered before the first frame. The level logs its message
// and falls back to showing number 1.
TEST_F(Screens, ALevelRunOnItsOwnSaysSoAndStillPlays) {
    BuildLevelWithScreens(kSimpleLevel);
    rt->Step();
    EXPECT_TRUE(rt->log.Contains("Che do choi thu"));
    EXPECT_EQ(TextAt("/Canvas/Load/Intro/Level"), "LEVEL 1");
}

// Lives at the start of the level and whether the first death should end the game.
struct DeathCase {
    int livesAtStart;
    bool gameOver;
};

TEST_F(Screens, TheLastLifeGoesStraightToGameOverAndAnyOtherToTheLoseScreen) {
    for (const DeathCase c : {DeathCase{1, true}, DeathCase{2, false}, DeathCase{3, false}}) {
        SCOPED_TRACE("lives " + std::to_string(c.livesAtStart));
        Restart();
        BuildLevelWithScreens(kSimpleLevel);
        // Has to come after the build, which creates the level, and before the level starts with
        // these lives.
        Level().numberLifeInLevel = c.livesAtStart;
        ComeFromMenu();
        PlayIntroToTheEnd();
        Level().PlayerDie();
        EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
        EXPECT_EQ(Level().lifePlayerCurrent, c.livesAtStart - 1);
        EXPECT_TRUE(Shown("/Canvas/Result"));
        EXPECT_TRUE(Hidden("/Canvas/HUD"));
        EXPECT_EQ(Shown("/Canvas/Result/Over"), c.gameOver);
        EXPECT_EQ(Shown("/Canvas/Result/Lose"), !c.gameOver);
        EXPECT_TRUE(Hidden("/Canvas/Result/Finish"));
        if (!c.gameOver) {
            // The panel still shows the lives from before the death, although lifePlayerCurrent is
            // already one lower: with 3 lives it reads "X 3" while 2 are left.
            EXPECT_EQ(TextAt("/Canvas/Result/Lose/Life"), "X " + std::to_string(c.livesAtStart));
        }
    }
}

// Uses the second death, so the text must follow the current lives and not the number at the
// start.
TEST_F(Screens, TheLosePanelShowsTheLivesBeforeThenAfterHalfASecond) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().PlayerDie();  // the first of three
    Lose().EventButtonPlay();
    // Play returns one second after the button; the extra 0.1 s keeps the check off the boundary.
    PlaySeconds(1.1);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);

    Level().PlayerDie();  // the second of three
    EXPECT_EQ(TextAt("/Canvas/Result/Lose/Life"), "X 2");
    PlaySeconds(0.45);
    EXPECT_EQ(TextAt("/Canvas/Result/Lose/Life"), "X 2");
    PlaySeconds(0.1);
    // This text starts with a space, unlike the one set at the death, so the comparison has to
    // include it.
    EXPECT_EQ(TextAt("/Canvas/Result/Lose/Life"), " X 1");
}

// The props stand at 5 and 15, on either side of the save point at 10, to show which part of the
// level a restart puts back.
TEST_F(Screens, ARestartShowsTheLivesForOneSecondKeepsThePointsAndResumes) {
    BuildLevelWithScreens(kSimpleLevel, {5, 15});
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().AddPoint(700);
    Level().UpdateResourceCheckPoint(&CheckPoint(1));
    Level().PlayerDie();

    Lose().EventButtonPlay();
    EXPECT_TRUE(Hidden("/Canvas/Result"));
    EXPECT_TRUE(Hidden("/Canvas/Result/Lose"));
    EXPECT_TRUE(Shown("/Canvas/Load"));
    EXPECT_EQ(Group("/Canvas/Load/CheckPoint").alpha, 1);
    EXPECT_EQ(TextAt("/Canvas/Load/CheckPoint/Life"), "X 2");
    // The prop at 5 lies before the save point and stays as the player left it; the one at 15 lies
    // beyond it and is reset once.
    EXPECT_EQ(Prop(0).resets, 0);
    EXPECT_EQ(Prop(1).resets, 1);

    // The status remains Result while the lives are on show, so nothing that needs Playing can
    // happen yet. Reading at 0.9 s and 1.1 s encloses the one second.
    PlaySeconds(0.9);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
    PlaySeconds(0.2);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_TRUE(Hidden("/Canvas/Load"));
    EXPECT_TRUE(Shown("/Canvas/HUD"));
    EXPECT_EQ(Level().pointGame, 700);
    EXPECT_EQ(TextAt("/Canvas/HUD/Point"), "700");
    EXPECT_EQ(TextAt("/Canvas/HUD/Life"), "2");
}

TEST_F(Screens, TheHeroStartsOnTheStartAndComesBackAtTheLastCheckPointWithFullHealth) {
    // The save point is listed before the start on purpose: the hero must be placed by the kind of
    // check point, not by the first index. The third number is the height.
    BuildLevelWithScreens({{Kind::Save, 10, 3}, {Kind::Start, 2, 1.5f}, {Kind::Finish, 30}});
    ComeFromMenu();
    PlayIntroToTheEnd();
    EXPECT_EQ(Hero().transform.Position(), engine::Vec3(2, 1.5f, 0));
    EXPECT_EQ(HeroProperty().hpCurrent, HeroProperty().Hp);

    Level().UpdateResourceCheckPoint(&CheckPoint(0));
    // Moves the hero away and empties the health by hand, so that both the position and the health
    // seen later must come from the restart.
    Hero().transform.SetPosition({14, -20, 0});
    HeroProperty().hpCurrent = 0;
    Level().PlayerDie();
    Lose().EventButtonPlay();
    // The hero is moved as soon as the button is pressed, before the second of waiting is over.
    EXPECT_EQ(Hero().transform.Position(), engine::Vec3(10, 3, 0));
    PlaySeconds(1.1);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(HeroProperty().hpCurrent, HeroProperty().Hp);
}

// The level starts with three lives, so five pickups give 8; the starting number is no upper
// limit.
TEST_F(Screens, ALifePickupRaisesTheLivesPastTheStartWithoutLimit) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    for (int i = 0; i < 5; ++i) Level().PlussLife(1);
    EXPECT_EQ(Level().lifePlayerCurrent, 8);
    EXPECT_EQ(TextAt("/Canvas/HUD/Life"), "8");
}

// The second report arrives when the status is already Result and must be ignored, or 3 lives
// would drop to 1.
TEST_F(Screens, OneDeathTakesOneLifeEvenWhenReportedTwice) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().PlayerDie();
    Level().PlayerDie();
    EXPECT_EQ(Level().lifePlayerCurrent, 2);
}

// Gold goes to the player's total when it is collected, not when the level is finished, so a game
// over takes nothing back.
TEST_F(Screens, GoldCollectedStaysOwnedAfterGameOver) {
    BuildLevelWithScreens(kSimpleLevel);
    Level().numberLifeInLevel = 1;
    ComeFromMenu();
    PlayIntroToTheEnd();
    const int before = Game().GetGold();
    Level().PlusCoin(7);
    EXPECT_EQ(TextAt("/Canvas/HUD/Gold"), std::to_string(before + 7));
    Level().PlayerDie();
    EXPECT_EQ(Game().GetGold(), before + 7);
}

// Points on finishing, the stars they earn and the gold paid for them, which is 10 for each star.
struct StarCase {
    int points;
    int stars;
    int reward;
};

// The cases sit on both sides of the limits: 999 earns one star and 1000 two, 1999 two and 2000
// three. Reaching a limit is enough, and even 0 points earn one star.
TEST_F(Screens, TheFinishCountsStarsByPointsPaysTheirGoldAndRecordsTheResult) {
    const std::vector<StarCase> cases = {{0, 1, 10},    {999, 1, 10},  {1000, 2, 20},
                                         {1999, 2, 20}, {2000, 3, 30}, {5000, 3, 30}};
    for (const StarCase& c : cases) {
        SCOPED_TRACE("points " + std::to_string(c.points));
        Restart();
        BuildLevelWithScreens(kSimpleLevel);
        ComeFromMenu();
        PlayIntroToTheEnd();
        // Read just before the finish, so the difference afterwards is the reward alone.
        const int goldBefore = Game().GetGold();
        Level().AddPoint(c.points);
        Level().GameFinish();

        EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
        EXPECT_EQ(Game().GetGold(), goldBefore + c.reward);
        // The record takes the stars shown, even on a first finish without points.
        EXPECT_EQ(Game().GetStarLevelProperty(1), c.stars);
        EXPECT_FALSE(Game().CheckLockLevelProperty(2));
        EXPECT_TRUE(Game().CheckGameContainData());
        EXPECT_TRUE(Shown("/Canvas/Result/Finish"));
        EXPECT_TRUE(Hidden("/Canvas/HUD"));
        EXPECT_EQ(TextAt("/Canvas/Result/Finish/Gold"), std::to_string(goldBefore + c.reward));
        const char* stars[] = {"/Canvas/Result/Finish/Star1", "/Canvas/Result/Finish/Star2",
                               "/Canvas/Result/Finish/Star3"};
        // Stars fill from the left: with 1999 points the first two are full and the third is
        // empty.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rt->FindObject(stars[i])->GetComponent<engine::UIImage>()->sprite.path,
                      i < c.stars ? "sprites/ui/star_full.svg" : "sprites/ui/star_empty.svg")
                << "star " << i + 1;
        }
    }
}

TEST_F(Screens, WithNoThresholdsEveryFinishEarnsThreeStars) {
    // These limits belong to the fixture and are used when the level is built, so they must be
    // changed first. At zero, 0 points already reach both.
    pointOneStar = 0;
    pointTwoStar = 0;
    BuildLevelWithScreens(kSimpleLevel);
    EXPECT_EQ(Level().StarsForPoints(0), 3);
    EXPECT_EQ(Level().StarsForPoints(12), 3);
}

// 1234 is no multiple of the 10 points a step adds, so the last step has to be cut to 4. 0 and 100
// cover the empty and the even count.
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
        // Counts physics steps because a frame can pass without one. The loop gives up after 1000,
        // far more than the 124 the longest case may take.
        const std::int64_t stepsBefore = rt->time.stepCount;
        while (Finish().isEffect && rt->time.stepCount - stepsBefore < 1000) rt->Step();
        const std::int64_t taken = rt->time.stepCount - stepsBefore;
        // For 1234 the range is 122 to 124 steps. For 0 both bounds are 1, because the count needs
        // a step to notice that it is done.
        EXPECT_LE(taken, std::max(1, steps + 1));
        EXPECT_GE(taken, std::max(1, steps - 1));
        EXPECT_EQ(TextAt("/Canvas/Result/Finish/Point"), std::to_string(points));
    }
}

TEST_F(Screens, TheCountUpHaltsOutsideTheResultStatus) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().AddPoint(1000);
    Level().GameFinish();
    rt->Step(6);  // 0.1 s: 50 points
    const std::string shown = TextAt("/Canvas/Result/Finish/Point");
    Game().ChangeGameStatus(GameStatus::Pause);
    // Half a second of counting would add about 250 points and still not reach 1000, so an
    // unchanged text can only mean that the count stands still.
    rt->Step(30);
    EXPECT_EQ(TextAt("/Canvas/Result/Finish/Point"), shown);
}

TEST_F(Screens, TheNextLevelButtonShowsOnlyWhenTheNextLevelIsOpen) {
    // Game over on a level never finished: the next one is still locked.
    BuildLevelWithScreens(kSimpleLevel);
    // One life makes the first death a game over. Finishing never happened here, so nothing has
    // opened level 2.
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
    // Replays the level without rebuilding it, which keeps the progress of the finish above.
    // Ending the intro afterwards returns to Playing, where a death counts again.
    Level().LoadCheckPointStart();
    Intro().HideDisplayLevelGame();
    Level().PlayerDie();
    EXPECT_TRUE(rt->FindObject("/Canvas/Result/Over/ButtonNext")->ActiveSelf());

    // On the last level there is nothing after it.
    Game().indexLevelLoadScene = 2;
    // Level 2 is the last one in this setup, so the finish has no level to lead on to.
    Level().GameFinish();
    EXPECT_FALSE(rt->FindObject("/Canvas/Result/Finish/ButtonNext")->ActiveSelf());
}

// A met condition leads to the finish panel, an unmet one to game over. Both end the level with
// all three lives, since failing the condition is not a death.
TEST_F(Screens, TheFinishCheckPointAsksTheConditionAndAnUnmetOneCostsNoLife) {
    for (bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "hostage freed" : "hostage still tied up");
        Restart();
        BuildLevelWithScreens(kSimpleLevel);
        ComeFromMenu();
        auto* heroBox = Hero().GetComponent<engine::BoxCollider>();
        PlayIntroToTheEnd();
        bool answer = freed;
        // The subscriber refers to the local answer, which is gone after this round. The event is
        // static and outlives it, so it is cleared at the end of the round.
        CheckPointSaveLoadData::eventConditionsFinishGame.Subscribe([&answer] { return answer; });

        // Something that is not the hero's body changes nothing.
        auto* stranger = rt->CreateObject("Stranger")->AddComponent<engine::BoxCollider>();
        engine::HookAccess::OverlapEnter(CheckPoint(2), *stranger);
        EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);

        // Calls the overlap hook directly, so the hero need not travel to 30 and the physics has
        // no part in the result.
        engine::HookAccess::OverlapEnter(CheckPoint(2), *heroBox);
        EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
        EXPECT_EQ(Shown("/Canvas/Result/Finish"), freed);
        EXPECT_EQ(Shown("/Canvas/Result/Over"), !freed);
        EXPECT_EQ(Level().lifePlayerCurrent, 3);
        EXPECT_TRUE(Hidden("/Canvas/HUD"));
        EXPECT_FALSE(CheckPoint(2).boxCollider.Get()->Enabled());
        CheckPointSaveLoadData::eventConditionsFinishGame.Clear();
    }
}

// The check points are used out of order, the far one first, to show that progress does not go
// backwards.
TEST_F(Screens, ASaveCheckPointFiresOnceAndOnlyWhilePlaying) {
    BuildLevelWithScreens({{Kind::Start, 0}, {Kind::Save, 10}, {Kind::Save, 20}});
    ComeFromMenu();
    auto* heroBox = Hero().GetComponent<engine::BoxCollider>();
    rt->Step();
    // An overlap during the intro saves nothing and leaves the box enabled. Switching it off here
    // would lose the check point for the rest of the level.
    engine::HookAccess::OverlapEnter(CheckPoint(2), *heroBox);  // still in the intro
    EXPECT_EQ(Level().localCheckPoint, 0);
    EXPECT_TRUE(CheckPoint(2).boxCollider.Get()->Enabled());

    Intro().HideDisplayLevelGame();
    engine::HookAccess::OverlapEnter(CheckPoint(2), *heroBox);
    EXPECT_EQ(Level().localCheckPoint, 2);
    EXPECT_FALSE(CheckPoint(2).boxCollider.Get()->Enabled());
    // Index 1 lies behind the saved index 2, so touching it later must not move the restart point
    // back.
    engine::HookAccess::OverlapEnter(CheckPoint(1), *heroBox);
    EXPECT_EQ(Level().localCheckPoint, 2);
}

TEST_F(Screens, PauseStopsPlayAndItsButtonsResumeOrSwitchTheSound) {
    // Only the music has a stored value, and it must be in place before the level is built. The
    // effects have none and so start switched on.
    rt->prefs().SetInt("SoundBG", 0);
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    EXPECT_TRUE(Hidden("/Canvas/Pause"));

    Hud().GamePause();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
    EXPECT_TRUE(Shown("/Canvas/Pause"));
    auto picture = [this](const char* path) {
        return rt->FindObject(path)->GetComponent<engine::UIImage>()->sprite.path;
    };
    EXPECT_EQ(picture("/Canvas/Pause/Music"), "sprites/ui/icon_music_off.svg");
    EXPECT_EQ(picture("/Canvas/Pause/Effects"), "sprites/ui/icon_sfx_on.svg");

    Pause().EventButtonSoundBG();
    EXPECT_EQ(picture("/Canvas/Pause/Music"), "sprites/ui/icon_music_on.svg");
    // The fallback of -1 differs from both stored values, so a missing key would fail the check.
    EXPECT_EQ(rt->prefs().GetInt("SoundBG", -1), 1);
    Pause().EventButtonSoundBG();
    EXPECT_EQ(picture("/Canvas/Pause/Music"), "sprites/ui/icon_music_off.svg");
    Pause().EventButtonSoundFX();
    EXPECT_EQ(picture("/Canvas/Pause/Effects"), "sprites/ui/icon_sfx_off.svg");

    Pause().EventButtonPlay();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_TRUE(Hidden("/Canvas/Pause"));
}

// The same app event is sent in two states: in MenuLevel it changes nothing, in Playing it opens
// the pause screen.
TEST_F(Screens, LeavingTheAppDuringPlayPausesTheGameButNotOtherwise) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    rt->Step();
    rt->SendAppPause(true);  // during the intro: nothing to pause yet
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
    EXPECT_TRUE(Hidden("/Canvas/Pause"));
    rt->SendAppPause(false);

    Intro().HideDisplayLevelGame();
    rt->SendAppPause(true);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
    EXPECT_TRUE(Shown("/Canvas/Pause"));
    rt->SendAppPause(false);  // coming back leaves the choice to the player
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
}

// The bar's fill follows the health at a fixed speed of 0.5 a second, and isEffectHealth stays set
// until it arrives.
TEST_F(Screens, TheHealthBarGlidesToTheNewHealthAndShowsBelowZeroAsEmpty) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    auto* bar = rt->FindObject("/Canvas/HUD/HealthBar")->GetComponent<engine::UIImage>();
    Hud().ShowHP(100, 70, 100);  // a hit of 30
    const std::int64_t start = rt->time.stepCount;
    while (rt->time.stepCount < start + 2) rt->Step();  // two physics steps at 0.5 a second
    EXPECT_NEAR(bar->fillAmount, 0.98f, 1e-4);
    EXPECT_TRUE(Hud().isEffectHealth);
    // From 1.0 to 0.7 the bar needs 0.6 s, so one more second is ample.
    PlaySeconds(1.0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.7f);
    EXPECT_FALSE(Hud().isEffectHealth);

    Hud().ShowHP(70, -40, 100);
    // The fall from 0.7 to 0 takes 1.4 s. The bar aims at 0 and not at -0.4, so it arrives in time
    // and the flag clears.
    PlaySeconds(2.0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    EXPECT_FALSE(Hud().isEffectHealth);
    EXPECT_EQ(Hud().hpCurrent, 0);
}

}  // namespace
}  // namespace silkline::testing

namespace silkline::testing {
namespace {

// Time used and whole time go in; the width, the choice between the two colours and the active
// state are what should come out.
struct TimeBarCase {
    float used;
    float whole;
    float width;
    bool much;
    bool shown;
};

using TimeBar = RuntimeFixture;

// With 9 of 10 used a tenth of the width is left. The colour already changes at exactly 5 of 10.
// At 10 and beyond the bar is switched off but restored to full width and the first colour, ready
// to be shown again.
TEST_F(TimeBar, TheHostageTimeBarShrinksTurnsRedAtHalfAndGoesWhenTimeIsUp) {
    const std::vector<TimeBarCase> cases = {
        {0, 10, 1.0f, true, true},  {3, 10, 0.7f, true, true},   {5, 10, 0.5f, false, true},
        {9, 10, 0.1f, false, true}, {10, 10, 1.0f, true, false}, {12, 10, 1.0f, true, false},
    };
    for (const TimeBarCase& c : cases) {
        SCOPED_TRACE("used " + std::to_string(c.used));
        // A new object for each case keeps the outcome of one from hiding a missing change in the
        // next.
        engine::GameObject* bar = rt->CreateObject("Bar");
        auto* sprite = bar->AddComponent<engine::SpriteRenderer>();
        sprite->size = {1, 0.2f};
        auto* health = bar->AddComponent<HealthManager>();
        health->spriteHp = sprite;
        health->UpdateHealth(c.used, c.whole);
        EXPECT_FLOAT_EQ(sprite->size.x, c.width);
        // Only the width stands for time; the height must keep the value set above.
        EXPECT_FLOAT_EQ(sprite->size.y, 0.2f);
        EXPECT_EQ(sprite->color, c.much ? health->colorMuchHP : health->colorLittleHP);
        EXPECT_EQ(bar->ActiveSelf(), c.shown);
        rt->DestroyImmediate(bar);
    }
}

}  // namespace
}  // namespace silkline::testing
