#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../game/GameTestSupport.hpp"
#include "ScriptHelper.hpp"

namespace silkline {
namespace {

using nlohmann::json;

// The committed journeys play the real program from the main menu, as a player with a mouse would.
std::filesystem::path ScriptFile(const std::string& name) {
    return std::filesystem::path(SILKLINE_SOURCE_ASSETS).parent_path() / "tests" / "app" / "scripts" / name;
}

json ReadScript(const std::string& name) {
    std::ifstream in(ScriptFile(name));
    return json::parse(in, nullptr, false);
}

const json& Snapshot(const json& report, const std::string& label) {
    static const json none;
    for (const auto& s : report["snapshots"]) {
        if (s["label"] == label) return s;
    }
    return none;
}

const json& Component(const json& snapshot, const std::string& path, const std::string& type) {
    static const json none;
    const auto& objects = snapshot["objects"];
    if (!objects.contains(path) || !objects[path]["components"].contains(type)) return none;
    return objects[path]["components"][type];
}

std::string LevelButton(int level) {
    return "/Canvas/Menu/DisplaySelectionLevel/Levels/Level" + std::to_string(level);
}

class Journey : public ::testing::Test {
protected:
    testing::Journey Play(const std::string& script) {
        json text = ReadScript(script);
        EXPECT_FALSE(text.is_discarded()) << script;
        return testing::RunJourneyBinary(text, {.dataDir = dataDir});
    }
    testsupport::TempDir data;
    const std::filesystem::path& dataDir = data.Path();
};

TEST_F(Journey, LevelOneFromTheMenuToTheFinishUnlocksLevelTwoAndKeepsItInTheSave) {
    const testing::Journey run = Play("journey_level1.json");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& report = run.report;
    for (const auto& line : report["log"]) EXPECT_NE(line["level"], "error") << line.dump();

    const json& menu = Snapshot(report, "menu");
    EXPECT_EQ(menu["scene"], "Main Menu");
    EXPECT_EQ(menu["gameStatus"], "MenuGame");
    EXPECT_EQ(Component(menu, "/Canvas/Menu/DisplayMenuGame/Gold/TextGold", "UIText")["text"], "10");

    // A fresh save: level 1 open, level 2 behind its lock.
    const json& selection = Snapshot(report, "selection");
    EXPECT_EQ(Component(selection, LevelButton(1), "ScenesLevelProperty")["isLockLevel"], false);
    EXPECT_EQ(Component(selection, LevelButton(2), "ScenesLevelProperty")["isLockLevel"], true);

    const json& start = Snapshot(report, "level-start");
    EXPECT_EQ(start["scene"], "Level 1");
    EXPECT_EQ(start["gameStatus"], "Playing");

    // The hero ran and jumped the whole way; the finish checkpoint ended the attempt.
    const json& finish = Snapshot(report, "finish-panel");
    EXPECT_EQ(finish["scene"], "Level 1");
    EXPECT_EQ(finish["gameStatus"], "Result");
    const json& level = Component(finish, "/Level", "GameLevelManager");
    EXPECT_EQ(level["lifePlayerCurrent"], 3);
    const std::string panel = "/Canvas/DisplayGameResult/GameResultGameFinish";
    EXPECT_EQ(Component(finish, panel, "UIGroup")["alpha"], 1.0);
    // The run stomps the snapper of the last stretch and leaves the one in the pit: one of the
    // level's two enemies beaten is two stars of three, and the two-star reward.
    EXPECT_EQ(level["pointGame"], 100);
    EXPECT_EQ(Component(finish, panel + "/Panel/Star1", "UIImage")["sprite"], "sprites/ui/star_full.svg");
    EXPECT_EQ(Component(finish, panel + "/Panel/Star2", "UIImage")["sprite"], "sprites/ui/star_full.svg");
    EXPECT_EQ(Component(finish, panel + "/Panel/Star3", "UIImage")["sprite"], "sprites/ui/star_empty.svg");
    // The gold is the fresh save's 10, the coins picked up on the way and the two-star reward.
    int coins = 0;
    for (const auto& [path, object] : finish["objects"].items()) {
        if (object["components"].contains("ItemsCoin") && !object["active"].get<bool>())
            coins += object["components"]["ItemsCoin"]["coin"].get<int>();
    }
    EXPECT_GT(coins, 0) << "the run takes the coins along the path";
    const int reward = level["coinRewardTwoStar"].get<int>() + coins;
    EXPECT_GT(reward, coins);
    EXPECT_EQ(Component(finish, panel + "/Panel/Gold/Text", "UIText")["text"], std::to_string(10 + reward));
    EXPECT_TRUE(finish["objects"][panel + "/Panel/ButtonNextLevel"]["active"].get<bool>());

    // The save holds level 2 and the gold.
    ASSERT_TRUE(report["save"].is_object());
    const std::string save = report["save"]["text"].get<std::string>();
    EXPECT_NE(save.find("<gold>" + std::to_string(10 + reward) + "</gold>"), std::string::npos) << save;
    std::size_t levels = 0;
    for (std::size_t at = save.find("<LevelGame>"); at != std::string::npos;
         at = save.find("<LevelGame>", at + 1)) {
        ++levels;
    }
    EXPECT_EQ(levels, 2u) << save;

    // A later run on the same data folder finds level 2 open and the gold kept.
    const testing::Journey again = Play("journey_return.json");
    ASSERT_EQ(again.status, 0) << again.errors;
    const json& back = Snapshot(again.report, "selection");
    EXPECT_EQ(Component(back, LevelButton(1), "ScenesLevelProperty")["isLockLevel"], false);
    EXPECT_EQ(Component(back, LevelButton(2), "ScenesLevelProperty")["isLockLevel"], false);
    EXPECT_EQ(Component(back, "/Canvas/Menu/DisplayMenuGame/Gold/TextGold", "UIText")["text"],
              std::to_string(10 + reward));
    // ... and its button takes the player there.
    const json& second = Snapshot(again.report, "level-2");
    EXPECT_EQ(second["scene"], "Level 2");
    EXPECT_EQ(second["gameStatus"], "Playing");
    for (const auto& line : again.report["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

TEST_F(Journey, TheRockCeilingOfLevelOneHoldsTheSilkLine) {
    // Past the save point the hero stops under the overhang and swipes up and to the right.
    const testing::Journey run = Play("level1_silk.json");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& swiped = Snapshot(run.report, "swiped");
    const json& pulled = Snapshot(run.report, "pulled-up");
    ASSERT_EQ(pulled["scene"], "Level 1");
    EXPECT_EQ(Component(pulled, "/Player", "PlayerManager")["playerState"], "HangSilk");
    EXPECT_EQ(Component(pulled, "/Player/SilkTip", "SpiderSilk")["isSilkGrip"], true);
    // Pulled higher than any jump reaches.
    const float before = swiped["objects"]["/Player/Character"]["position"][1].get<float>();
    const float after = pulled["objects"]["/Player/Character"]["position"][1].get<float>();
    EXPECT_GT(after - before, 3.0f);
}

TEST_F(Journey, LevelTwoCanBeRunToItsFinish) {
    // Started on its own, the level plays without the menu's level list and still ends at its finish.
    const testing::Journey run = Play("levels/level_2.json");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& finish = Snapshot(run.report, "finish");
    EXPECT_EQ(finish["scene"], "Level 2");
    EXPECT_EQ(finish["gameStatus"], "Result");
    // Three lives and the heart found on the way.
    EXPECT_EQ(Component(finish, "/Level", "GameLevelManager")["lifePlayerCurrent"], 4);
    EXPECT_EQ(Component(finish, "/Canvas/DisplayGameResult/GameResultGameFinish", "UIGroup")["alpha"], 1.0);
}

TEST_F(Journey, AKeyboardPlayerRunsPausesWithEscAndResumesWithStartWithoutRunningOn) {
    // Right is held into the pause and let go while the pause screen shows, by a player who has
    // seen the level's lessons before.
    const json script = json::parse(R"({
      "format": "silkline-script/1", "scene": "Level 1", "seed": 7, "duration": 7,
      "prefs": {"TutorialMeadowRun": 1, "TutorialMeadowJump": 1, "TutorialMeadowSilk": 1, "TutorialMeadowLetGo": 1},
      "watch": ["PlayerManager", "/Canvas/DisplayGamePause"],
      "events": [
        {"t": 2.5, "type": "snapshot", "label": "start"},
        {"t": 2.5, "type": "key", "key": "Right", "action": "down"},
        {"t": 3.5, "type": "snapshot", "label": "running"},
        {"t": 3.5, "type": "key", "key": "Escape", "action": "down"},
        {"t": 3.55, "type": "key", "key": "Escape", "action": "up"},
        {"t": 3.7, "type": "snapshot", "label": "paused"},
        {"t": 4.0, "type": "key", "key": "Right", "action": "up"},
        {"t": 4.5, "type": "pad", "button": "start", "action": "down"},
        {"t": 4.55, "type": "pad", "button": "start", "action": "up"},
        {"t": 5.5, "type": "snapshot", "label": "resumed"},
        {"t": 6.5, "type": "snapshot", "label": "later"}
      ]})");
    const testing::Journey run = testing::RunJourneyBinary(script, {.dataDir = dataDir});
    ASSERT_EQ(run.status, 0) << run.errors;
    auto x = [&](const char* label) {
        return Snapshot(run.report, label)["objects"]["/Player/Character"]["position"][0].get<float>();
    };
    EXPECT_EQ(Snapshot(run.report, "running")["gameStatus"], "Playing");
    EXPECT_GT(x("running") - x("start"), 1.0f);
    EXPECT_EQ(Snapshot(run.report, "paused")["gameStatus"], "Pause");
    EXPECT_EQ(Component(Snapshot(run.report, "paused"), "/Canvas/DisplayGamePause", "UIGroup")["alpha"], 1.0);
    const json& resumed = Snapshot(run.report, "resumed");
    EXPECT_EQ(resumed["gameStatus"], "Playing");
    EXPECT_EQ(Component(resumed, "/Canvas/DisplayGamePause", "UIGroup")["alpha"], 0.0);
    EXPECT_NE(Component(resumed, "/Player", "PlayerManager")["playerState"], "Run");
    EXPECT_NEAR(x("later"), x("resumed"), 0.01f);
}

TEST_F(Journey, EveryShippedLevelIsFinishedFromItsOwnStartByPlayerInputAlone) {
    // Each level of the project has levels/level_N.json: touches, button presses and keys only,
    // from the level's own start on a fresh save, ending on the finish panel with a star at least.
    std::ifstream projectFile(std::filesystem::path(SILKLINE_SOURCE_ASSETS) / "project.json");
    const json project = json::parse(projectFile, nullptr, false);
    ASSERT_TRUE(project.contains("scenes"));
    const auto& scenes = project["scenes"];
    ASSERT_GT(scenes.size(), 1u);
    for (std::size_t n = 1; n < scenes.size(); ++n) {
        // The script is named after the level's scene file, so a level keeps its script when
        // another is listed before it.
        const std::string name =
            "levels/" + std::filesystem::path(scenes[n]["file"].get<std::string>()).stem().string() + ".json";
        SCOPED_TRACE(name);
        const json script = ReadScript(name);
        ASSERT_TRUE(script.is_object()) << "missing or not JSON";
        EXPECT_EQ(script["scene"], scenes[n]["name"]);
        for (const auto& e : script["events"]) {
            EXPECT_NE(e["type"], "call") << e.dump();
            EXPECT_NE(e["type"], "set") << e.dump();
        }
        testsupport::TempDir fresh;
        const testing::Journey run = testing::RunJourneyBinary(script, {.dataDir = fresh.Path()});
        ASSERT_EQ(run.status, 0) << run.errors;
        const json& end = run.report["final"];
        EXPECT_EQ(end["gameStatus"], "Result");
        const std::string panel = "/Canvas/DisplayGameResult/GameResultGameFinish";
        EXPECT_EQ(Component(end, panel, "UIGroup")["alpha"], 1.0);
        EXPECT_EQ(Component(end, panel + "/Panel/Star1", "UIImage")["sprite"], "sprites/ui/star_full.svg");
    }
}

TEST_F(Journey, WithTheKeysAndAPadAloneFromTheMenuIntoPlayAndThroughAPause) {
    // Enter shows the focus on play and presses it, the d-pad and A choose the first level; Esc
    // pauses and resumes, and the arrows run the hero again once play is back.
    const testing::Journey run = Play("journey_keyboard.json");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& report = run.report;
    EXPECT_EQ(Snapshot(report, "playing")["scene"], "Level 1");
    EXPECT_EQ(Snapshot(report, "playing")["gameStatus"], "Playing");
    EXPECT_EQ(Snapshot(report, "paused")["gameStatus"], "Pause");
    EXPECT_EQ(Component(Snapshot(report, "running"), "/Player", "PlayerManager")["playerState"], "Run");
    // The first tutorial comes up while the hero runs; Enter shows the focus on its button and
    // presses it, and play goes on.
    EXPECT_EQ(Snapshot(report, "after-tutorial")["gameStatus"], "Playing");
}

}  // namespace
}  // namespace silkline
