/*
 * Plays a small level to its finish and checks what follows: first the closing story, then the
 * results panel with the right buttons. The fixture writes the scene as text, makes it the active
 * one, registers and unlocks levels, and waits for play. A test then moves the hero onto the
 * finish, closes the story by its button, and reads panels, save file and log. StartLevel has to
 * come first, because the other helpers use the scene and the GameManager it brings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../game/ShippedGameFixture.hpp"
#include "game/GameManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/object/Scene.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIRect.hpp"
#include "platform/ui/UIText.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {
namespace {

using testing::Joined;

// With ":" and a component name added, this path is also the reference the level uses to name its
// closing story.
const std::string kEnding = "/Canvas/DisplayStorylineManager/Ending";
const std::string kFinish = "/Canvas/DisplayGameResult/GameResultGameFinish";

// A short level of the shipped pieces that closes with a story, played as the level numbered
// `level` of a game of `levels`.
class GameEnding : public testing::ShippedGameFixture {
protected:
    // A failed assertion here leaves only this function, not the test that called it.
    void StartLevel(int level, int levels, const std::string& storyline) {
        // The storyline goes into the JSON as it is, without escaping, so it must not contain
        // quotes or backslashes. The Ending panel hangs under the canvas's storyline screen, which
        // is what makes kEnding its path.
        const std::string text = R"({ "format": "silkline-scene/1", "objects": [
            { "name": "GameManager", "template": "templates/game_manager.json" },
            { "name": "Main Camera", "position": [0, 2, -10], "components": [ { "type": "Camera" } ] },
            { "name": "Level", "components": [ { "type": "GameLevelManager", "pointOneStar": 100,
                  "pointTwoStar": 200, "coinRewardOneStar": 5, "coinRewardTwoStar": 10, "coinRewardThreeStar": 15,
                  "storylineGameFinish": ")" +
                                 storyline + R"(" } ],
              "children": [
                { "name": "Start", "template": "templates/level/checkpoint_start.json", "position": [0, 1] },
                { "name": "Finish", "template": "templates/level/checkpoint_finish.json", "position": [12, 1] } ] },
            { "name": "Ground", "template": "templates/level/ground.json", "position": [4, -0.5],
              "components": [ { "type": "BoxCollider", "size": [40, 5] } ] },
            { "name": "Player", "template": "templates/hero.json" },
            { "name": "Canvas", "template": "templates/ui/level_canvas.json", "children": [
                { "name": "DisplayStorylineManager", "children": [
                    { "name": "Ending", "template": "templates/ui/story_panel.json" } ] } ] } ] })";
        std::vector<std::string> errors;
        // The scene is built before the active one is replaced, so a mistake in the text ends the
        // test with its errors listed and no empty scene is installed.
        auto scene = engine::BuildSceneFromText(*rt, text, "ending level", "Level " + std::to_string(level),
                                                level, errors);
        ASSERT_NE(scene, nullptr) << Joined(errors);
        rt->ReplaceActiveScene(std::move(scene));
        // Fetched only after the replacement, since the new scene holds its own GameManager.
        GameManager& gm = *GameManager::instance.Get();
        for (int n = 1; n <= levels; ++n)
            gm.AddLevelPropertyAtStartGame(n, LevelProperty("Level " + std::to_string(n), "", {}));
        // Unlocks levels up to the one being played. For level 1 of 2 the loop does not run, so
        // level 2 can only be opened by finishing level 1.
        for (int n = 2; n <= level; ++n) gm.UnlockNewLevelProperty(n);
        gm.ChangeGameStatus(GameStatus::MenuLevel);
        // Play begins by itself some time after MenuLevel; five seconds of game time is the limit
        // for it.
        PlayUntil(GameStatus::Playing, 5);
        ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
    }

    // Puts the hero straight onto the finish at x 12 and steps until the status leaves Playing.
    // After a second of game time it gives up, so a finish that does nothing fails the caller's
    // check and does not hang.
    void RunToTheFinish() {
        PlayerManager::instance->PlayerTransform()->SetPosition({12, 1.2f, 0});
        const double until = rt->time.time + 1;
        while (GameManager::gameStatus == GameStatus::Playing && rt->time.time < until) rt->Step();
    }
    // Returns silently when the time runs out; the caller has to check the status itself.
    void PlayUntil(GameStatus status, double seconds) {
        const double until = rt->time.time + seconds;
        while (GameManager::gameStatus != status && rt->time.time < until) rt->Step();
    }
    engine::UIGroup& Group(const std::string& path) {
        engine::GameObject* o = rt->FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<engine::UIGroup>();
    }
    // Reads the object's own switch, so a button counts as active even while the panel around it
    // is invisible.
    bool Active(const std::string& path) { return rt->FindObject(path)->ActiveSelf(); }
    std::string Title() {
        return rt->FindObject(kFinish + "/Panel/Title")->GetComponent<engine::UIText>()->text;
    }
    float X(const std::string& path) {
        return rt->FindObject(path)->GetComponent<engine::UIRect>()->position.x;
    }
    void Press(const std::string& selector) {
        std::string error;
        EXPECT_TRUE(engine::PressButton(*rt, selector, false, error)) << selector << ": " << error;
        rt->Step(2);
    }
    // Reads the file from disk, not the manager's memory, so it shows what a player who quits now
    // would keep.
    static std::string SaveText() {
        std::ifstream in(GameManager::instance->fileDatapath);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The search resumes one character after each match, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

// Level 2 of 2 is the last, so this covers the whole ending: story, closing it, results without a
// next level, and home.
TEST_F(GameEnding, TheLastLevelTellsItsStoryThenShowsTheFinishWithoutANextLevelAndTheWayHome) {
    StartLevel(2, 2, kEnding + ":DisplayStorylineHelpHuman");
    RunToTheFinish();

    // The story comes first and holds everything; the results wait behind it.
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Storyline);
    EXPECT_EQ(Group(kEnding).alpha, 1);
    // The screen and the panel inside it fade separately, so both have to be at full alpha for the
    // story to be seen.
    EXPECT_EQ(Group("/Canvas/DisplayStorylineManager").alpha, 1);
    EXPECT_EQ(Group(kFinish).alpha, 0);
    EXPECT_EQ(Group("/Canvas/DisplayGameResult").alpha, 0);
    // The finish is paid and saved before the story is told: quitting on it loses nothing.
    const std::string save = SaveText();
    // One entry for each of the two registered levels.
    EXPECT_EQ(Count(save, "<LevelGame>"), 2) << save;
    EXPECT_EQ(GameManager::instance->GetStarLevelProperty(2), 1);
    EXPECT_NE(save.find("<star>1</star>"), std::string::npos) << save;

    rt->Step(30);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Storyline) << "the story waits for the player";
    Press("DisplayStorylineHelpHuman.HideDisplayStoryLine");

    // Closing it opens the finish panel, never play.
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
    EXPECT_EQ(Group(kEnding).alpha, 0);
    EXPECT_EQ(Group("/Canvas/DisplayStorylineManager").alpha, 0);
    // Gives the panel time to open, and the status is checked again afterwards because play must
    // not resume late.
    rt->Step(90);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
    EXPECT_EQ(Group(kFinish).alpha, 1);
    // No level after the last: the button is gone and the two left stand centred on the panel.
    EXPECT_FALSE(Active(kFinish + "/Panel/ButtonNextLevel"));
    ASSERT_TRUE(Active(kFinish + "/Panel/ButtonHome"));
    ASSERT_TRUE(Active(kFinish + "/Panel/ButtonResetLevel"));
    // Positions count from the panel's centre, so two buttons placed evenly around it add up to
    // zero; the next check puts home on the left.
    EXPECT_NEAR(X(kFinish + "/Panel/ButtonHome") + X(kFinish + "/Panel/ButtonResetLevel"), 0, 0.01f);
    EXPECT_LT(X(kFinish + "/Panel/ButtonHome"), X(kFinish + "/Panel/ButtonResetLevel"));
    EXPECT_EQ(Title(), "ALL LEVELS DONE!");

    // And home goes back to the menu.
    Press("GameResultGameFinish.EventButtonHome");
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Loading);
}

TEST_F(GameEnding, AStoryBeforeTheFinishOfAnEarlierLevelLeavesTheNextLevelButton) {
    // Whether the button shows follows the level list alone, not the story.
    StartLevel(1, 2, kEnding + ":DisplayStorylineHelpHuman");
    RunToTheFinish();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Storyline);
    Press("DisplayStorylineHelpHuman.HideDisplayStoryLine");
    rt->Step(90);
    EXPECT_EQ(Group(kFinish).alpha, 1);
    EXPECT_TRUE(Active(kFinish + "/Panel/ButtonNextLevel"));
    // StartLevel left level 2 locked, so the finish itself must have opened it.
    EXPECT_FALSE(GameManager::instance->CheckLockLevelProperty(2));
    EXPECT_EQ(Title(), "LEVEL COMPLETE");
}

// The reference leads to an object and component that exist but are no story, so the level must
// skip it and not wait for a panel nobody can close.
TEST_F(GameEnding, AClosingStoryThatIsNoStoryPanelIsNamedInTheLogAndTheResultsShowAtOnce) {
    StartLevel(2, 2, "/Level:GameLevelManager");
    RunToTheFinish();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
    rt->Step(90);
    EXPECT_EQ(Group(kFinish).alpha, 1);
    // The real panel is still in the scene but must not be shown in place of the one named.
    EXPECT_EQ(Group(kEnding).alpha, 0);
    EXPECT_FALSE(Active(kFinish + "/Panel/ButtonNextLevel"));
    EXPECT_TRUE(rt->log.Contains(
        "scene \"Level 2\": /Level: the closing story it names is not a panel of the storyline screen; the "
        "results show at once"));
    // The wrong reference costs the player nothing: the star is still awarded.
    EXPECT_EQ(GameManager::instance->GetStarLevelProperty(2), 1);
}

}  // namespace
}  // namespace silkline
