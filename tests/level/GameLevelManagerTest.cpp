// The level controller on a small level built in code, with the in-level screens it drives:
// the intro, lives and restarts, checkpoints, the finish and its stars and gold.
#include <gtest/gtest.h>

#include "../ui/ScreenFixture.hpp"
#include "game/SoundManager.hpp"
#include "level/CameraManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"

namespace silkline::testing {
namespace {

using Kind = CheckPointSaveLoadData::AttributeChecPoint;
using LevelRules = ScreenFixture;

// Plays a small level from its intro to its end by calling the level controller directly, then
// reads back the global game status, the canvas panels and texts, and the gold and stars owned.
// The usual path is to build the scene, come in from the menu, end the intro, and then report a
// death, a finish or an overlap with a checkpoint. Lives are set after the build and before the
// entry from the menu, while star thresholds go in before the build, which copies them. Loops over
// cases call Restart before building again. In the level below, CheckPoint(0) is the start,
// CheckPoint(1) the save and CheckPoint(2) the finish.
const std::vector<CheckPointPlan> kSimpleLevel = {{Kind::Start, 0}, {Kind::Save, 10}, {Kind::Finish, 30}};

TEST_F(LevelRules, TheIntroShowsTheLevelNumberAndItsEndStartsPlay) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    rt->Step();
    EXPECT_EQ(TextAt("/Canvas/Load/Intro/Level"), "LEVEL 1");
    EXPECT_EQ(Group("/Canvas/Load/Intro").alpha, 1);
    EXPECT_TRUE(Shown("/Canvas/Load"));
    EXPECT_TRUE(Hidden("/Canvas/HUD"));
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);

    // Stands in for the end event of the intro clip, so play begins here without any time passing.
    Intro().HideDisplayLevelGame();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_TRUE(Shown("/Canvas/HUD"));
    EXPECT_TRUE(Hidden("/Canvas/Load"));
    EXPECT_EQ(Group("/Canvas/Load/Intro").alpha, 0);
    EXPECT_EQ(TextAt("/Canvas/HUD/Life"), "3");
    EXPECT_EQ(TextAt("/Canvas/HUD/Point"), "0");
    EXPECT_EQ(TextAt("/Canvas/HUD/Gold"), std::to_string(Game().GetGold()));

    // A second end event of the same intro (a looping clip) must not reset play again.
    Game().ChangeGameStatus(GameStatus::Pause);
    Intro().HideDisplayLevelGame();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
}

TEST_F(LevelRules, AnIntroWithoutAnimationStartsPlayByItself) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    rt->Step();
    // Stops 0.1 s short of the limit, then goes 0.1 s past it, so both an early and a late start
    // of play would show.
    PlaySeconds(DisplayPlayLevelGame::kTimeWithoutAnimation - 0.1);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
    PlaySeconds(0.2);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
}

TEST_F(LevelRules, TheLevelWaitsForTheLoaderBeforeItsIntro) {
    BuildLevelWithScreens(kSimpleLevel);
    // Registers the level by hand in place of ComeFromMenu, so the test can hold the status at
    // Loading for ten steps. The intro text has to stay empty until the status turns to MenuLevel.
    Game().AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "", {}));
    Game().ChangeGameStatus(GameStatus::Loading);
    rt->Step(10);
    EXPECT_TRUE(TextAt("/Canvas/Load/Intro/Level").empty());
    Game().ChangeGameStatus(GameStatus::MenuLevel);
    rt->Step();
    EXPECT_EQ(TextAt("/Canvas/Load/Intro/Level"), "LEVEL 1");
    EXPECT_FALSE(rt->log.Contains("Che do choi thu"));
}

TEST_F(LevelRules, ALevelRunOnItsOwnSaysSoAndStillPlays) {
    BuildLevelWithScreens(kSimpleLevel);
    // No level property is registered and the menu is skipped, which is what makes the controller
    // log its line about running alone. The test before this one registers a property and expects
    // that line to be absent.
    rt->Step();
    EXPECT_TRUE(rt->log.Contains("Che do choi thu"));
    EXPECT_EQ(TextAt("/Canvas/Load/Intro/Level"), "LEVEL 1");
}

// One row of the death test: the lives a level begins with and whether the first death already
// ends the game. With 1 life none is left, so it does; with 2 or 3 the lose screen offers another
// try.
struct DeathCase {
    int livesAtStart;
    bool gameOver;
};

TEST_F(LevelRules, TheLastLifeGoesStraightToGameOverAndAnyOtherToTheLoseScreen) {
    for (const DeathCase c : {DeathCase{1, true}, DeathCase{2, false}, DeathCase{3, false}}) {
        SCOPED_TRACE("lives " + std::to_string(c.livesAtStart));
        Restart();
        BuildLevelWithScreens(kSimpleLevel);
        // Has to come before the entry from the menu, because the current lives are taken from
        // this number when the level starts.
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
            // The lose screen shows the count from before the death: with 3 lives at the start,
            // lifePlayerCurrent is already 2 while the text still reads "X 3". The lower number
            // appears on the lives screen that follows.
            EXPECT_EQ(TextAt("/Canvas/Result/Lose/Life"), "X " + std::to_string(c.livesAtStart));
        }
    }
}

TEST_F(LevelRules, ARestartShowsTheLivesForOneSecondKeepsThePointsAndResumes) {
    // The props stand at x 5 and 15, one on either side of the save checkpoint at 10, so the
    // restart has one prop to leave alone and one to put back.
    BuildLevelWithScreens(kSimpleLevel, {5, 15});
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().AddPoint(700);
    // Sets the checkpoint through the controller, without an overlap, so this test does not depend
    // on colliders.
    Level().UpdateResourceCheckPoint(&CheckPoint(1));
    Level().PlayerDie();

    Lose().EventButtonPlay();
    EXPECT_TRUE(Hidden("/Canvas/Result"));
    EXPECT_TRUE(Hidden("/Canvas/Result/Lose"));
    EXPECT_TRUE(Shown("/Canvas/Load"));
    EXPECT_EQ(Group("/Canvas/Load/CheckPoint").alpha, 1);
    EXPECT_EQ(TextAt("/Canvas/Load/CheckPoint/Life"), "X 2");
    // Prop 0 at x 5 lies behind the checkpoint at x 10 and keeps its state; prop 1 at x 15 lies
    // ahead and is reset once. The reset has already happened when the button call returns.
    EXPECT_EQ(Prop(0).resets, 0);
    EXPECT_EQ(Prop(1).resets, 1);

    // The status stays at Result during the lives screen. 0.9 s is still inside its one second,
    // and 0.2 s more makes 1.1 s, which is past it.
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

TEST_F(LevelRules, TheHeroStartsOnTheStartAndComesBackAtTheLastCheckPointWithFullHealth) {
    // The start is built second on purpose: the hero has to be placed by the checkpoint's kind,
    // not by build order. The fixture first puts him at (-50, 7), so finding him at (2, 1.5) shows
    // that the controller moved him.
    BuildLevelWithScreens({{Kind::Save, 10, 3}, {Kind::Start, 2, 1.5f}, {Kind::Finish, 30}});
    ComeFromMenu();
    PlayIntroToTheEnd();
    EXPECT_EQ(Hero().transform.Position(), engine::Vec3(2, 1.5f, 0));
    EXPECT_EQ(HeroProperty().hpCurrent, HeroProperty().Hp);

    Level().UpdateResourceCheckPoint(&CheckPoint(0));
    Hero().transform.SetPosition({14, -20, 0});
    HeroProperty().hpCurrent = 0;
    Level().PlayerDie();
    Lose().EventButtonPlay();
    // The hero is moved as soon as the button is pressed, before the lives screen has run out. His
    // health is checked later, once play has resumed.
    EXPECT_EQ(Hero().transform.Position(), engine::Vec3(10, 3, 0));
    PlaySeconds(1.1);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(HeroProperty().hpCurrent, HeroProperty().Hp);
}

TEST_F(LevelRules, TheCameraShowsTheHeroAtTheStartDuringTheIntroAndAtTheCheckPointAfterAContinue) {
    // The markers at (100, 30) and (0, -10) leave enough room that they do not cut either expected
    // position. The camera then sits 2.5 ahead of the hero in x and level with him in y: a start
    // at (20, 4) gives (22.5, 4), a checkpoint at (60, 6) gives (62.5, 6).
    BuildLevel({{Kind::Start, 20, 4}, {Kind::Save, 60, 6}, {Kind::Finish, 90}}, {},
               [this](engine::SceneBuilder& b) {
                   BuildScreens(b);
                   engine::GameObject* on = b.Create("LimitOn");
                   on->transform.SetPosition({100, 30, 0});
                   engine::GameObject* below = b.Create("LimitBelow");
                   below->transform.SetPosition({0, -10, 0});
                   engine::GameObject* cam = b.Create("Main Camera");
                   cam->AddComponent<engine::Camera>()->orthographicSize = 5;
                   auto* follow = cam->AddComponent<CameraManager>();
                   follow->tfLimitOn = on;
                   follow->tfLimitBelow = below;
               });
    auto cameraAt = [this] { return rt->FindObject("/Main Camera")->transform.Position(); };
    ComeFromMenu();
    rt->Step();
    // The intro is still running: the hero stands on the start and the camera already frames him.
    ASSERT_NE(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(cameraAt(), engine::Vec3(22.5f, 4, -10));
    Intro().HideDisplayLevelGame();

    Level().UpdateResourceCheckPoint(&CheckPoint(1));
    Hero().transform.SetPosition({75, -8, 0});
    // Lets the camera follow the hero to x 75 before he dies. Without this step it could still be
    // near an earlier position, and the last check would prove less about its return to the
    // checkpoint.
    rt->Step();
    Level().PlayerDie();
    Lose().EventButtonPlay();
    // The lives screen after a continue shows the checkpoint, not the place of death.
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Result);
    EXPECT_EQ(cameraAt(), engine::Vec3(62.5f, 6, -10));
}

TEST_F(LevelRules, ALifePickupRaisesTheLivesPastTheStartWithoutLimit) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    // Three starting lives plus five pickups give 8, so neither the starting count nor a small cap
    // holds the number back.
    for (int i = 0; i < 5; ++i) Level().PlussLife(1);
    EXPECT_EQ(Level().lifePlayerCurrent, 8);
    EXPECT_EQ(TextAt("/Canvas/HUD/Life"), "8");
}

// The hero sits below the screens and the level controller: its hits reach the HUD bar and its
// death the controller without either being named by the hero.
TEST_F(LevelRules, TheHerosHitsMoveTheHudBarAndItsDeathTakesALifeThroughTheLevel) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    EXPECT_EQ(Hud().hpMax, HeroProperty().Hp);
    EXPECT_EQ(Hud().hpCurrent, HeroProperty().Hp);

    // After the hit hpFirstEffect still holds the full value while hpCurrent has already dropped
    // by 30, so the bar knows both ends of the change.
    HeroProperty().LossHp(30);
    EXPECT_EQ(Hud().hpFirstEffect, HeroProperty().Hp);
    EXPECT_EQ(Hud().hpCurrent, HeroProperty().Hp - 30);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);

    // Takes the full Hp although 30 are already gone, so the hit is larger than the health left.
    // It still has to count as a single death: 3 lives become 2.
    HeroProperty().LossHp(HeroProperty().Hp);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
    EXPECT_EQ(Level().lifePlayerCurrent, 2);
    EXPECT_EQ(TextAt("/Canvas/HUD/Life"), "2");
    EXPECT_TRUE(Hidden("/Canvas/HUD"));
    EXPECT_TRUE(Shown("/Canvas/Result/Lose"));

    // A level scene that is gone hears no more deaths, and nothing breaks when one is reported.
    rt->Destroy(&Level().Object());
    rt->Step();
    PlayerManager::eventPlayerDie.Raise();
    EXPECT_TRUE(GameLevelManager::instance.IsEmpty());
}

TEST_F(LevelRules, OneDeathTakesOneLifeEvenWhenReportedTwice) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    // The first call moves the status from Playing to Result, and the second one arrives while the
    // result is showing. Lives go from 3 to 2 and stay there.
    Level().PlayerDie();
    Level().PlayerDie();
    EXPECT_EQ(Level().lifePlayerCurrent, 2);
}

TEST_F(LevelRules, GoldCollectedStaysOwnedAfterGameOver) {
    BuildLevelWithScreens(kSimpleLevel);
    Level().numberLifeInLevel = 1;
    ComeFromMenu();
    PlayIntroToTheEnd();
    // Gold belongs to the game manager and need not begin at zero, so the checks compare against
    // the amount read here. The 7 pieces are added at the pickup itself, which is why losing the
    // last life does not take them back.
    const int before = Game().GetGold();
    Level().PlusCoin(7);
    EXPECT_EQ(TextAt("/Canvas/HUD/Gold"), std::to_string(before + 7));
    Level().PlayerDie();
    EXPECT_EQ(Game().GetGold(), before + 7);
}

TEST_F(LevelRules, TheGoldEarnedInALevelCountsPickupsAndRewardThroughDeathsAndNotSpending) {
    BuildLevelWithScreens(kSimpleLevel);
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().PlusCoin(7);
    Level().PlayerDie();
    Lose().EventButtonPlay();
    PlaySeconds(1.1);
    Level().PlusCoin(3);
    // Spending lowers the gold owned but not the sum earned in this level: 7 before the death and
    // 3 after it still make 10. The finish then adds its one star reward of 10, which gives 20.
    Level().LossCoin(5);
    EXPECT_EQ(Level().goldEarnedInLevel, 10);
    Level().GameFinish();  // no points: one star, 10 gold
    EXPECT_EQ(Level().goldEarnedInLevel, 20);
    // Beginning again from the start checkpoint opens a new count, whereas the continue after the
    // death above kept the old one.
    Level().LoadCheckPointStart();
    EXPECT_EQ(Level().goldEarnedInLevel, 0);
}

// One row of the finish test: points scored, stars expected and gold paid. The numbers rest on the
// fixture's thresholds of 1000 and 2000 and its rewards of 10, 20 and 30.
struct StarCase {
    int points;
    int stars;
    int reward;
};

TEST_F(LevelRules, TheFinishCountsStarsByPointsPaysTheirGoldAndRecordsTheResult) {
    // The points sit on both sides of each threshold, and reaching a threshold is enough: 999
    // earns one star, 1000 two, 1999 still two, 2000 three. Finishing with 0 points still earns
    // one star.
    const std::vector<StarCase> cases = {{0, 1, 10},    {999, 1, 10},  {1000, 2, 20},
                                         {1999, 2, 20}, {2000, 3, 30}, {5000, 3, 30}};
    for (const StarCase& c : cases) {
        SCOPED_TRACE("points " + std::to_string(c.points));
        Restart();
        BuildLevelWithScreens(kSimpleLevel);
        ComeFromMenu();
        PlayIntroToTheEnd();
        const int goldBefore = Game().GetGold();
        Level().AddPoint(c.points);
        Level().GameFinish();

        EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
        EXPECT_EQ(Game().GetGold(), goldBefore + c.reward);
        // The record takes the stars shown, even on a first finish without points.
        EXPECT_EQ(Game().GetStarLevelProperty(1), c.stars);
        // Finishing level 1 unlocks level 2, so the lock is checked on the next level's number and
        // the stars on this one's.
        EXPECT_FALSE(Game().CheckLockLevelProperty(2));
        EXPECT_TRUE(Game().CheckGameContainData());
        EXPECT_TRUE(Shown("/Canvas/Result/Finish"));
        EXPECT_TRUE(Hidden("/Canvas/HUD"));
        EXPECT_EQ(TextAt("/Canvas/Result/Finish/Gold"), std::to_string(goldBefore + c.reward));
        const char* stars[] = {"/Canvas/Result/Finish/Star1", "/Canvas/Result/Finish/Star2",
                               "/Canvas/Result/Finish/Star3"};
        for (int i = 0; i < 3; ++i) {
            // Stars fill from the left: with two earned, i = 0 and 1 take the full picture and i =
            // 2 the empty one.
            EXPECT_EQ(rt->FindObject(stars[i])->GetComponent<engine::UIImage>()->sprite.path,
                      i < c.stars ? "sprites/ui/star_full.svg" : "sprites/ui/star_empty.svg")
                << "star " << i + 1;
        }
    }
}

TEST_F(LevelRules, WithNoThresholdsEveryFinishEarnsThreeStars) {
    // These are fixture members that BuildLevel copies into the controller, so changing them after
    // the build would have no effect. With both at 0, even 0 points reach the second threshold and
    // earn three stars.
    pointOneStar = 0;
    pointTwoStar = 0;
    BuildLevelWithScreens(kSimpleLevel);
    EXPECT_EQ(Level().StarsForPoints(0), 3);
    EXPECT_EQ(Level().StarsForPoints(12), 3);
}

TEST_F(LevelRules, TheFinishCheckPointAsksTheConditionAndAnUnmetOneCostsNoLife) {
    for (bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "hostage freed" : "hostage still tied up");
        Restart();
        BuildLevelWithScreens(kSimpleLevel);
        ComeFromMenu();
        auto* heroBox = Hero().GetComponent<engine::BoxCollider>();
        PlayIntroToTheEnd();
        bool answer = freed;
        // The event is static and outlives the runtime, and the handler holds a reference to the
        // local answer. It has to be cleared at the end of each pass, or a later finish would call
        // a handler whose variable is gone.
        CheckPointSaveLoadData::eventConditionsFinishGame.Subscribe([&answer] { return answer; });

        // Something that is not the hero's body changes nothing.
        auto* stranger = rt->CreateObject("Stranger")->AddComponent<engine::BoxCollider>();
        engine::HookAccess::OverlapEnter(CheckPoint(2), *stranger);
        EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);

        engine::HookAccess::OverlapEnter(CheckPoint(2), *heroBox);
        EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
        // An unmet condition ends the level on the game over panel even though lives remain. The
        // count stays at 3 because the controller is not told of a death.
        EXPECT_EQ(Shown("/Canvas/Result/Finish"), freed);
        EXPECT_EQ(Shown("/Canvas/Result/Over"), !freed);
        EXPECT_EQ(Level().lifePlayerCurrent, 3);
        EXPECT_TRUE(Hidden("/Canvas/HUD"));
        // The collider is switched off whichever way the condition answers, so one checkpoint
        // cannot end the level a second time.
        EXPECT_FALSE(CheckPoint(2).boxCollider.Get()->Enabled());
        CheckPointSaveLoadData::eventConditionsFinishGame.Clear();
    }
}

TEST_F(LevelRules, ASaveCheckPointFiresOnceAndOnlyWhilePlaying) {
    BuildLevelWithScreens({{Kind::Start, 0}, {Kind::Save, 10}, {Kind::Save, 20}});
    ComeFromMenu();
    auto* heroBox = Hero().GetComponent<engine::BoxCollider>();
    rt->Step();
    // An overlap during the intro must leave the collider enabled. If it were used up here, the
    // same checkpoint could not save once play begins.
    engine::HookAccess::OverlapEnter(CheckPoint(2), *heroBox);  // still in the intro
    EXPECT_EQ(Level().localCheckPoint, 0);
    EXPECT_TRUE(CheckPoint(2).boxCollider.Get()->Enabled());

    Intro().HideDisplayLevelGame();
    engine::HookAccess::OverlapEnter(CheckPoint(2), *heroBox);
    EXPECT_EQ(Level().localCheckPoint, 2);
    EXPECT_FALSE(CheckPoint(2).boxCollider.Get()->Enabled());
    // CheckPoint(1) has not been touched yet, but it lies before the one already saved. Walking
    // back to it must not move the restart point from 2 to 1.
    engine::HookAccess::OverlapEnter(CheckPoint(1), *heroBox);
    EXPECT_EQ(Level().localCheckPoint, 2);
}

// Makes a clip reference with its asset already filled in, so no sound file has to exist. The path
// is what the tests later compare, and the length of 2 seconds is arbitrary but not zero.
engine::AssetRef<engine::AudioClip> Sound(const std::string& path) {
    engine::AssetRef<engine::AudioClip> ref;
    ref.path = path;
    ref.asset = std::make_shared<engine::AudioClip>();
    ref.asset->path = path;
    ref.asset->length = 2.0;
    return ref;
}

// The level with its screens and a sound manager, every clip of the level controller and of the
// save checkpoint set.
class LevelSound : public ScreenFixture {
protected:
    // Installs the headless audio system on the current runtime before the scene is built, and
    // sets the clips before the first step, since the music starts with the intro. The sound
    // record belongs to the runtime, so after a Restart the reading position has to go back to 0.
    void BuildLevelWithSound() {
        engine::InstallAudioSystem(*rt, engine::PresentationMode::Headless);
        heard_ = 0;
        BuildLevel(kSimpleLevel, {}, [](engine::SceneBuilder& b) {
            BuildScreens(b);
            b.Create("SoundManager")->AddComponent<SoundManager>();
        });
        Level().aCBackGroundPlayGame = Sound("music/level.wav");
        Level().acHappyGameLoss = Sound("sounds/lose.wav");
        Level().acHappyGameOver = Sound("sounds/over.wav");
        Level().acHappyGameFinish = Sound("sounds/finish.wav");
        CheckPoint(1).aCSave = Sound("sounds/save.wav");
    }
    // The music that sounds now, or "" when none does.
    std::string Music() const {
        const engine::AudioSource* music = SoundManager::instance->aSBackGround.Get();
        return music->IsPlaying() ? music->clip.path : "";
    }
    // The effects played since the last call.
    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        const auto& sounds = engine::RecordedSounds(*rt);
        // The position moves past sounds of other channels too, so they are skipped once and not
        // looked at again by the next call.
        for (; heard_ < sounds.size(); ++heard_) {
            if (sounds[heard_].channel == "fx") out.push_back(sounds[heard_].clip);
        }
        return out;
    }

private:
    // Index of the first recorded sound that Effects has not read yet.
    std::size_t heard_ = 0;
};

using Strings = std::vector<std::string>;

TEST_F(LevelSound, TheMusicPlaysThroughEachAttemptAndGivesWayToTheJingleOfItsEnd) {
    BuildLevelWithSound();
    // Two lives make the first death a lose and the second a game over, so one run covers both
    // jingles.
    Level().numberLifeInLevel = 2;
    ComeFromMenu();
    rt->Step();
    EXPECT_EQ(Music(), "music/level.wav");  // from the intro on

    Intro().HideDisplayLevelGame();
    engine::HookAccess::OverlapEnter(CheckPoint(1), *Hero().GetComponent<engine::BoxCollider>());
    EXPECT_EQ(Effects(), Strings{"sounds/save.wav"});
    EXPECT_EQ(Music(), "music/level.wav");

    Level().PlayerDie();
    EXPECT_EQ(Music(), "");
    EXPECT_EQ(Effects(), Strings{"sounds/lose.wav"});

    Lose().EventButtonPlay();
    // The music is back at the press of the button, while the lives screen is still up, and not
    // only when play resumes.
    EXPECT_EQ(Music(), "music/level.wav");
    PlaySeconds(1.1);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);

    Level().PlayerDie();  // the last life
    EXPECT_EQ(Music(), "");
    EXPECT_EQ(Effects(), Strings{"sounds/over.wav"});

    Restart();
    BuildLevelWithSound();
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().GameFinish();
    EXPECT_EQ(Music(), "");
    EXPECT_EQ(Effects(), Strings{"sounds/finish.wav"});
}

TEST_F(LevelSound, TheFinishPanelTicksAsItCountsThenChimesOnceForEachStarEarned) {
    BuildLevelWithSound();
    Finish().aCCountTick = Sound("sounds/tick.wav");
    Finish().aCStar = Sound("sounds/star.wav");
    ComeFromMenu();
    PlayIntroToTheEnd();
    Level().AddPoint(1250);  // two stars
    Level().GameFinish();
    // At the moment of the finish only the jingle has sounded. Reading the effects here also moves
    // the position on, so the list below begins with the ticks.
    EXPECT_EQ(Effects(), Strings{"sounds/finish.wav"});
    PlaySeconds(4);
    // Twelve ticks followed by two chimes, compared in order: a chime before the counting ends
    // would fail, as would a third one, since 1250 points earn two stars.
    Strings expected(12, "sounds/tick.wav");
    expected.insert(expected.end(), 2, "sounds/star.wav");
    EXPECT_EQ(Effects(), expected);
    EXPECT_EQ(TextAt("/Canvas/Result/Finish/Point"), "1250");
}

}  // namespace
}  // namespace silkline::testing
