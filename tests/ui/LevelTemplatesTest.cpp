/*
 * Builds a short level from the shipped templates and plays it in the running engine, so the
 * pieces are shown to work together and not just to load. StartTemplateLevel turns an inline scene
 * text into the active scene and puts the game into MenuLevel; tests then advance frames with
 * PlayUntil until play begins, and from there move the hero or press buttons. The assertions read
 * the shared GameManager, GameLevelManager and PlayerManager instances and the alpha of the
 * screens' groups. Frames have to pass between an action and its check wherever input, physics
 * triggers or fades are involved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../game/ShippedGameFixture.hpp"
#include "game/GameManager.hpp"
#include "level/CheckPointSaveLoadData.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/object/Scene.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIText.hpp"
#include "player/ControlPlayer.hpp"
#include "player/PlayerManager.hpp"
#include "ui/DisplayGameLevelManager.hpp"

namespace silkline {
namespace {

using testing::Joined;

// The shipped level pieces on the engine the game runs on.
class LevelTemplates : public testing::ShippedGameFixture {
protected:
    // A short level laid out from the templates alone, as a level designer would: ground, a
    // platform, a wall, a ceiling, the three kinds of checkpoint, the hero and the screens.
    void StartTemplateLevel() {
        // The checkpoints stand at x 0, 12 and 24, and the tests move the hero to 12 and 24 by
        // hand, so moving a checkpoint here means changing those positions too.
        const std::string text = R"({ "format": "silkline-scene/1", "objects": [
            { "name": "GameManager", "template": "templates/game_manager.json" },
            { "name": "Main Camera", "position": [0, 2, -10], "components": [ { "type": "Camera" } ] },
            { "name": "Level", "components": [ { "type": "GameLevelManager", "pointOneStar": 100,
                  "pointTwoStar": 200, "coinRewardOneStar": 5, "coinRewardTwoStar": 10, "coinRewardThreeStar": 15 } ],
              "children": [
                { "name": "Start", "template": "templates/level/checkpoint_start.json", "position": [0, 1] },
                { "name": "Save", "template": "templates/level/checkpoint_save.json", "position": [12, 1] },
                { "name": "Finish", "template": "templates/level/checkpoint_finish.json", "position": [24, 1] } ] },
            { "name": "Ground", "template": "templates/level/ground.json", "position": [4, -0.5],
              "components": [ { "type": "BoxCollider", "size": [40, 5] } ] },
            { "name": "Platform", "template": "templates/level/platform.json", "position": [8, 3] },
            { "name": "Wall", "template": "templates/level/wall.json", "position": [30, 3] },
            { "name": "Ceiling", "template": "templates/level/ceiling.json", "position": [16, 8] },
            { "name": "Player", "template": "templates/hero.json" },
            { "name": "Canvas", "template": "templates/ui/level_canvas.json" } ] })";
        std::vector<std::string> errors;
        // The name and index 1 make this scene pass for the project's Level 1; the index has to
        // match the number registered with GameManager below.
        auto scene = engine::BuildSceneFromText(*rt, text, "template level", "Level 1", 1, errors);
        ASSERT_NE(scene, nullptr) << Joined(errors);
        rt->ReplaceActiveScene(std::move(scene));
        // Read after the swap, because the scene text itself brings the GameManager object.
        GameManager& gm = *GameManager::instance.Get();
        // Two levels are registered though one is played: finishing Level 1 needs a following
        // level to open, which the finish test checks.
        gm.AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "", {}));
        gm.AddLevelPropertyAtStartGame(2, LevelProperty("Level 2", "", {}));
        // A level reached through the loading screen arrives in MenuLevel. No loading screen runs
        // here, so the status is set by hand.
        gm.ChangeGameStatus(GameStatus::MenuLevel);
    }

    // Steps frames until the status is reached or the given seconds of game time are over. It
    // takes no step if the status already matches, and it returns quietly on a timeout, so callers
    // check the status afterwards.
    void PlayUntil(GameStatus status, double seconds) {
        const double until = rt->time.time + seconds;
        while (GameManager::gameStatus != status && rt->time.time < until) rt->Step();
    }
    // The path must name an object that carries a UIGroup, since the reference is taken straight
    // from it. The expectation puts the path in the output when the object is not found.
    engine::UIGroup& Group(const std::string& path) {
        engine::GameObject* o = rt->FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<engine::UIGroup>();
    }
    // Presses a button and lets the game react, which takes three frames of game time: one before
    // and two after. Selectors have a dotted form such as DisplayGamePause.EventButtonPlay, unlike
    // the slash paths that FindObject takes.
    bool Press(const std::string& selector) {
        std::string error;
        rt->Step();  // the press lands in the next frame's input phase
        const bool ok = engine::PressButton(*rt, selector, false, error);
        EXPECT_TRUE(ok) << selector << ": " << error;
        rt->Step(2);
        return ok;
    }
};

// The files are found by listing the folders, so a template added to ui or level is covered
// without a change here.
TEST_F(LevelTemplates, EveryScreenAndLevelPieceLoadsWithoutErrors) {
    const std::filesystem::path root = engine::Assets::FindRoot() / "templates";
    int checked = 0;
    for (const char* kind : {"ui", "level"}) {
        for (const auto& entry : std::filesystem::directory_iterator(root / kind)) {
            if (entry.path().extension() != ".json") continue;
            // The loader is given a name relative to the asset root, such as
            // templates/ui/level_canvas.json, while the iterator yields the path on disk.
            const std::string asset =
                std::string("templates/") + kind + "/" + entry.path().filename().string();
            // A fresh list for each file keeps one template's messages from being blamed on the
            // next.
            std::vector<std::string> errors;
            EXPECT_NE(engine::LoadTemplateFile(*rt, asset, errors), nullptr) << asset;
            EXPECT_TRUE(errors.empty()) << asset << ":\n" << Joined(errors);
            ++checked;
        }
    }
    // A loop over nearly empty folders would pass without proving anything, so at least ten
    // templates over both folders must have been tried.
    EXPECT_GE(checked, 10);
}

// Each stage starts from the status the one before left behind: intro, play, pause, play again,
// save point, result. An early failure therefore tends to bring later ones with it.
TEST_F(LevelTemplates, ALevelBuiltFromThePiecesPlaysFromIntroToFinish) {
    StartTemplateLevel();
    GameLevelManager& level = *GameLevelManager::instance.Get();
    // The level has three checkpoints but lists two: Start and Save are places to restart from,
    // Finish is not.
    ASSERT_EQ(level.listCheckPoint.size(), 2u);
    ASSERT_NE(DisplayGameLevelManager::instance.Get(), nullptr);
    EXPECT_FALSE(DisplayGameLevelManager::instance->controlPlayer.Get().IsEmpty());

    // The intro's own animation ends the intro and starts play.
    rt->Step();
    EXPECT_EQ(rt->FindObject("/Canvas/DisplayLoadGame/DisplayPlayLevelGame/Title/Text")
                  ->GetComponent<engine::UIText>()
                  ->text,
              "LEVEL 1");
    // Five seconds is an upper limit; stepping stops on the frame where play begins.
    PlayUntil(GameStatus::Playing, 5);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(Group("/Canvas/DisplayLoadGame").alpha, 0);
    EXPECT_EQ(Group("/Canvas/DisplayPropertyPlayer").alpha, 1);
    EXPECT_TRUE(rt->FindObject("/Canvas/DisplayPropertyPlayer/ButtonShop")->ActiveSelf());
    engine::Transform* hero = PlayerManager::instance->PlayerTransform();
    ASSERT_NE(hero, nullptr);
    // The scene text gives the hero no position, and x 0 is where the Start checkpoint stands.
    EXPECT_NEAR(hero->Position().x, 0, 0.01);

    // The HUD's pause button and the pause screen's resume button.
    Press("DisplayPropertyPlayer.GamePause");
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
    EXPECT_EQ(Group("/Canvas/DisplayGamePause").alpha, 1);
    Press("DisplayGamePause.EventButtonPlay");
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(Group("/Canvas/DisplayGamePause").alpha, 0);

    // The hero reaches the save point, then the finish, through the physics triggers.
    hero->SetPosition({12, 1.2f, 0});
    // Setting the position does not by itself run the trigger; frames must pass for physics to
    // notice the overlap.
    rt->Step(3);
    // The index counts from zero through the restart points: 0 is Start, 1 is Save.
    EXPECT_EQ(level.localCheckPoint, 1);
    hero->SetPosition({24, 1.2f, 0});
    PlayUntil(GameStatus::Result, 1);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
    EXPECT_EQ(Group("/Canvas/DisplayGameResult/GameResultGameFinish").alpha, 1);
    EXPECT_TRUE(
        rt->FindObject("/Canvas/DisplayGameResult/GameResultGameFinish/Panel/ButtonNextLevel")->ActiveSelf());
    EXPECT_FALSE(GameManager::instance->CheckLockLevelProperty(2));
}

// The save point has to be touched before the death, because it decides where the play button puts
// the hero: at x 12 instead of the start's 0.
TEST_F(LevelTemplates, TheLoseScreenPlayButtonBringsTheHeroBackAtTheSavePoint) {
    StartTemplateLevel();
    PlayUntil(GameStatus::Playing, 5);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
    engine::Transform* hero = PlayerManager::instance->PlayerTransform();
    hero->SetPosition({12, 1.2f, 0});
    rt->Step(3);
    GameLevelManager::instance->PlayerDie();
    // The group is at full alpha as soon as PlayerDie returns. The fade takes over on the next
    // frame, which is why the alpha is near zero after one step.
    EXPECT_EQ(Group("/Canvas/DisplayGameResult/GameResultGameLose").alpha, 1);
    // Drawn clear at first, so the hero's fall is seen, then faded in and only then pressable.
    rt->Step();
    EXPECT_LT(Group("/Canvas/DisplayGameResult/GameResultGameLose").alpha, 0.05f);
    EXPECT_FALSE(Group("/Canvas/DisplayGameResult/GameResultGameLose").interactable);
    // Together with the step above, 73 frames have passed since the death, by which time the fade
    // must have ended at exactly 1.
    rt->Step(72);
    EXPECT_EQ(Group("/Canvas/DisplayGameResult/GameResultGameLose").alpha, 1);

    Press("GameResultGameLose.EventButtonPlay");
    EXPECT_NEAR(hero->Position().x, 12, 0.01);
    // The hero is already back when the press returns, but play may resume a little later, so up
    // to two seconds are allowed.
    PlayUntil(GameStatus::Playing, 2);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(GameLevelManager::instance->lifePlayerCurrent, 2);
}

}  // namespace
}  // namespace silkline
