// Story and tutorial panels from the shipped templates on a small level: a tutorial spot shows its
// lesson once and remembers it across runs of the game, the panels hold play while they are up,
// and the tap that closes one never reaches the hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/ShippedGameFixture.hpp"
#include "game/GameManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/ui/UIGroup.hpp"
#include "player/PlayerManager.hpp"
#include "rescue/HumanAreTiedUp.hpp"
#include "ui/CheckPointShowTutorial.hpp"
#include "ui/DisplayStoryline.hpp"
#include "ui/DisplayTutorial.hpp"

namespace silkline {
namespace {

using testing::Joined;

// Puts spots, panels and a rescue along one line and sets the hero down where a test needs it.
// StandAt places the hero directly, so going from 0 to 12 does not pass through the spots at 4 and
// 8. StartLevel can be called again in the same run for a fresh load, or after Restart for a new
// run of the game.
class StoryAndTutorial : public testing::ShippedGameFixture {
protected:
    // Start at 0, a keyed tutorial spot at x = 4, an unkeyed boss lesson at x = 8, a tied-up
    // person at x = 16 with its trigger at 12 and its start story, a keyed story spot at 22, the
    // finish at 30.
    void StartLevel() {
        // SpotRun and SpotTale carry a name ID and SpotBoss has none, which is the difference
        // between teaching once and teaching on every load. The panels are named by path and
        // component type, so renaming a panel object means changing the spot that points to it.
        const std::string text = R"({ "format": "silkline-scene/1", "objects": [
            { "name": "GameManager", "template": "templates/game_manager.json" },
            { "name": "Main Camera", "position": [0, 2, -10], "components": [ { "type": "Camera" } ] },
            { "name": "Level", "components": [ { "type": "GameLevelManager", "pointOneStar": 100,
                  "pointTwoStar": 200 } ],
              "children": [
                { "name": "Start", "template": "templates/level/checkpoint_start.json", "position": [0, 1] },
                { "name": "Finish", "template": "templates/level/checkpoint_finish.json", "position": [30, 1] } ] },
            { "name": "Ground", "template": "templates/level/ground.json", "position": [10, -0.5],
              "components": [ { "type": "BoxCollider", "size": [60, 5] } ] },
            { "name": "SpotRun", "template": "templates/ui/tutorial_spot.json", "position": [4, 3],
              "components": [ { "type": "CheckPointShowTutorial", "nameIDTutorial": "TutorialRun",
                                "tutorialShow": "/Canvas/DisplayTutorialManager/Run:DisplayTutorial" } ] },
            { "name": "SpotBoss", "template": "templates/ui/tutorial_spot.json", "position": [8, 3],
              "components": [ { "type": "CheckPointShowTutorial",
                                "tutorialShow": "/Canvas/DisplayTutorialManager/Boss:DisplayTutorialMapBoss" } ] },
            { "name": "SpotTale", "template": "templates/ui/story_spot.json", "position": [22, 3],
              "components": [ { "type": "CheckPointShowStoryline", "nameIDStoryline": "StoryDocks",
                                "storylineShow": "/Canvas/DisplayStorylineManager/Tale:DisplayStorylineHelpHuman" } ] },
            { "name": "Rescue", "template": "templates/rescue/human.json", "position": [16, 1],
              "children": [ { "name": "Human", "components": [ { "type": "HumanAreTiedUp",
                  "storylineStartHelpHuman": "/Canvas/DisplayStorylineManager/HumanStart:DisplayStorylineHelpHuman" } ] } ] },
            { "name": "Player", "template": "templates/hero.json" },
            { "name": "Canvas", "template": "templates/ui/level_canvas.json", "children": [
                { "name": "DisplayTutorialManager", "children": [
                    { "name": "Run", "template": "templates/ui/tutorial_panel.json" },
                    { "name": "Boss", "template": "templates/ui/tutorial_boss.json" } ] },
                { "name": "DisplayStorylineManager", "children": [
                    { "name": "HumanStart", "template": "templates/ui/story_panel.json" },
                    { "name": "Tale", "template": "templates/ui/story_panel.json" } ] } ] } ] })";
        std::vector<std::string> errors;
        auto scene = engine::BuildSceneFromText(*rt, text, "tutorial level", "Level 1", 1, errors);
        ASSERT_NE(scene, nullptr) << Joined(errors);
        rt->ReplaceActiveScene(std::move(scene));
        GameManager& gm = *GameManager::instance.Get();
        gm.AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "", {}));
        gm.ChangeGameStatus(GameStatus::MenuLevel);
        // The limit keeps a level that does not get to Playing from hanging the test; the ASSERT
        // after the loop then reports it.
        const double until = rt->time.time + 5;
        while (GameManager::gameStatus != GameStatus::Playing && rt->time.time < until) rt->Step();
        ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
    }

    // Looked up anew at each call, because a new StartLevel brings a new hero.
    engine::GameObject& Character() { return *PlayerManager::instance->objCharacter.Get(); }
    // The hero put down at x on the ground, and a few frames for the triggers to notice.
    void StandAt(float x) {
        Character().transform.SetPosition({x, 1, 0});
        rt->Step(3);
    }
    // Names the missing path in the failure before the pointer is used, which makes a mistyped
    // panel path easy to find.
    engine::UIGroup& Group(const std::string& path) {
        engine::GameObject* o = rt->FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<engine::UIGroup>();
    }
    // A spot counts as armed while its collider is enabled: a spent spot stays in the scene with
    // the collider off. The name is that of a root object, so SpotRun is looked up as /SpotRun.
    bool SpotArmed(const char* name) {
        return rt->FindObject(std::string("/") + name)->GetComponent<engine::BoxCollider>()->Enabled();
    }
    // Down and up share the pointer id 1, which makes them one touch. The frames between them let
    // the press be handled before the release, and the last two let its result reach the game
    // status.
    void Tap(engine::Vec2 at) {
        engine::InjectPointer(*rt, {engine::PointerPhase::Down, 1, at});
        rt->Step(3);
        engine::InjectPointer(*rt, {engine::PointerPhase::Up, 1, at});
        rt->Step(2);
    }
    // The panel's button: the panel sits in the middle of the 1280 x 720 canvas.
    static constexpr engine::Vec2 kTutorialButton{640 + 215, 360 - 150};
    // Comes to (815, 220). HumanStart and Tale are made from the same panel template, so one point
    // serves both.
    static constexpr engine::Vec2 kStoryButton{640 + 175, 360 - 140};
};

TEST_F(StoryAndTutorial, AKeyedSpotTeachesOnceAndStaysQuietAfterARestartAndAProgressReset) {
    StartLevel();
    // The fallback given here is 0, so reading 1 shows that loading the level stored the key, and
    // not that it is missing.
    EXPECT_EQ(rt->prefs().GetInt("TutorialRun", 0), 1);
    EXPECT_TRUE(SpotArmed("SpotRun"));
    StandAt(4);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Tutorial);
    EXPECT_EQ(Group("/Canvas/DisplayTutorialManager").alpha, 1);
    EXPECT_EQ(Group("/Canvas/DisplayTutorialManager/Run").alpha, 1);
    // The spot is spent as soon as the panel is up, before the player has closed it.
    EXPECT_FALSE(SpotArmed("SpotRun"));

    // The HUD's pause button is still drawn behind the panel, but play is already held.
    std::string error;
    // Neither the result nor the error text is checked, because the press may well be refused.
    // What counts is that the status stays Tutorial.
    engine::PressButton(*rt, "DisplayPropertyPlayer.GamePause", false, error);
    rt->Step(2);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Tutorial);
    Tap(kTutorialButton);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(Group("/Canvas/DisplayTutorialManager/Run").alpha, 0);
    EXPECT_EQ(Group("/Canvas/DisplayTutorialManager").alpha, 0);
    // Steps off the spot and onto it again, so that a second entry is tested and not just a hero
    // who stayed where he was.
    StandAt(0);
    StandAt(4);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);

    // The second round asks for more than the first: the lesson has to stay learned even after the
    // player's progress has been wiped.
    for (const bool resetProgress : {false, true}) {
        SCOPED_TRACE(resetProgress ? "after a reset of progress" : "after a restart of the game");
        // Clears what the game holds in memory, so what is still known afterwards was stored.
        Restart();
        if (resetProgress) {
            // ResetData belongs to the game manager, which exists once a level is loaded. The
            // restart after it makes the next level start from storage alone.
            StartLevel();
            GameManager::instance->ResetData();
            Restart();
        }
        StartLevel();
        // Already disarmed on loading, before the hero comes near, so the stored key decides and
        // not the entry.
        EXPECT_FALSE(SpotArmed("SpotRun"));
        StandAt(4);
        EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    }
}

TEST_F(StoryAndTutorial, ASpotWithoutAKeyTeachesOnEveryLoadAndTheBossLessonClosesOnATapAnywhere) {
    // Loads the level twice in one run, without Restart. With no key there is nothing to remember
    // the lesson by, so the spot is armed again.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load + 1));
        StartLevel();
        EXPECT_TRUE(SpotArmed("SpotBoss"));
        StandAt(8);
        ASSERT_EQ(GameManager::gameStatus, GameStatus::Tutorial);
        EXPECT_EQ(Group("/Canvas/DisplayTutorialManager/Boss").alpha, 1);
        // A point far from the button points (855, 210) and (815, 220), so the boss lesson has to
        // close without its button being hit.
        Tap({300, 600});
        EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
        EXPECT_EQ(Group("/Canvas/DisplayTutorialManager/Boss").alpha, 0);
    }
}

TEST_F(StoryAndTutorial, ASpotEnteredByADeadHeroOrBehindAnotherPanelStaysArmed) {
    StartLevel();
    // Sets the state alone, without the rest of a death, so the game is still Playing and the
    // hero's state is the one reason left to refuse.
    PlayerManager::instance->playerState = PlayerState::Died;
    StandAt(4);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_TRUE(SpotArmed("SpotRun"));
    // The hero is made fit again while still on the spot, then moved away, so that the next entry
    // is a fresh one.
    PlayerManager::instance->playerState = PlayerState::Idle;
    StandAt(0);
    // The status alone plays the part of another panel here; no story panel is opened.
    GameManager::instance->ChangeGameStatus(GameStatus::Storyline);
    StandAt(4);
    EXPECT_TRUE(SpotArmed("SpotRun"));
    // Once play is back, the hero leaves and enters again. The lesson then appears, which shows
    // that the two refused entries did not use it up.
    GameManager::instance->ChangeGameStatus(GameStatus::Playing);
    StandAt(0);
    StandAt(4);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Tutorial);
}

TEST_F(StoryAndTutorial, TheTapThatClosesAPanelDoesNotMoveTheHeroAndTheCountdownWaitedBehindIt) {
    StartLevel();
    StandAt(12);
    // The hero stands at the trigger at 12, while the person is at 16, so the story starts before
    // they meet.
    auto* human = rt->FindObject("/Rescue/Human")->GetComponent<HumanAreTiedUp>();
    ASSERT_EQ(human->humanState, HostageState::Life);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Storyline);
    EXPECT_EQ(Group("/Canvas/DisplayStorylineManager/HumanStart").alpha, 1);
    // Three seconds pass with the panel up. The countdown has to be at exactly 0 after them, so it
    // waits behind the panel and does not merely run slower.
    const double until = rt->time.time + 3;
    while (rt->time.time < until) rt->Step();
    EXPECT_EQ(human->timeExitsCurrent, 0);

    // Noted after the wait and just before the tap, so a later difference can be put down to the
    // tap.
    const engine::Vec3 before = Character().transform.Position();
    Tap(kStoryButton);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
    // Thirty frames of 1/60 s are half a second, long enough for a jump to show. The countdown
    // check below asks for more than 0.4 s, which leaves some room for the frame in which it
    // starts.
    rt->Step(30);
    // No jump from the tap: the hero stays on the ground where it stood.
    EXPECT_NEAR(Character().transform.Position().x, before.x, 0.01);
    EXPECT_NEAR(Character().transform.Position().y, before.y, 0.05);
    // Position alone could miss a jump that had already landed, so the state is checked as well.
    EXPECT_EQ(PlayerManager::instance->playerState, PlayerState::Idle);
    EXPECT_GT(human->timeExitsCurrent, 0.4f);
}

TEST_F(StoryAndTutorial, AStorySpotTellsItsTaleOnceAndHandsPlayBack) {
    StartLevel();
    // Story spots keep their key the same way as tutorial spots: 1 after the first load means the
    // tale is still to be told.
    EXPECT_EQ(rt->prefs().GetInt("StoryDocks", 0), 1);
    StandAt(22);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Storyline);
    EXPECT_EQ(Group("/Canvas/DisplayStorylineManager/Tale").alpha, 1);
    Tap(kStoryButton);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(Group("/Canvas/DisplayStorylineManager/Tale").alpha, 0);
    // Two units aside is enough to leave the spot, so the return to 22 is a second entry in the
    // same load.
    StandAt(20);
    StandAt(22);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);

    Restart();
    StartLevel();
    // The restart leaves just the stored key to go by, and the spot comes up disarmed before the
    // hero has moved.
    EXPECT_FALSE(SpotArmed("SpotTale"));
}

}  // namespace
}  // namespace silkline
