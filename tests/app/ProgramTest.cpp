// The silkline program as CI and designers run it: options, scripted runs and their exit status.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "app/ComponentList.hpp"
#include "app/ScriptHelper.hpp"
#include "platform/scene/Registry.hpp"
#include "platform/storage/Storage.hpp"
#include "support/TempDir.hpp"

namespace {

using silkline::testing::Journey;
using silkline::testing::JourneyOptions;

// A scene of the game's own components: the persistent game manager and the layer numbers.
const char* kManagerScene = R"({"format": "silkline-scene/1", "objects": [
  {"name": "GameManager", "components": [{"type": "GameManager", "numberGoldNewData": 25}]},
  {"name": "Layers", "components": [{"type": "LayerManager"}]}]})";

// Fixture for the tests that start the program or run a script. GoogleTest builds a new one for
// each test, so each gets its own temporary folder with a fresh copy of the manager scene in it,
// and no save or output file passes from one test to another through it.
struct Program : ::testing::Test {
    testsupport::TempDir dir;
    std::filesystem::path scene;
    void SetUp() override {
        scene = dir.Path() / "managers.json";
        std::ofstream(scene) << kManagerScene;
    }
    // A one-second script with a fixed seed. SaveData is called at 0.2 and the snapshot taken at
    // 0.5, so the snapshot shows the state after the save. The script names no scene, so the
    // callers supply one through JourneyOptions::sceneFile.
    static nlohmann::json SaveJourney() {
        return nlohmann::json::parse(R"({"format": "silkline-script/1", "seed": 3, "duration": 1,
          "watch": ["GameManager"],
          "events": [{"t": 0.2, "type": "call", "target": "GameManager", "method": "SaveData"},
                     {"t": 0.5, "type": "snapshot", "label": "saved"}]})");
    }
};

// Help goes to the output and ends with 0, while a bad value ends with 2 and is explained in the
// errors. The two streams are read apart, so a message on the wrong one fails the test.
TEST_F(Program, HelpListsEveryOptionAndBadArgumentsExitWithTwo) {
    std::string errors;
    std::string output;
    EXPECT_EQ(silkline::testing::RunProgram({"--help"}, errors, &output), 0);
    for (const char* option : {"--headless", "--script", "--report", "--scene", "--scene-file", "--seed",
                               "--data-dir", "--screenshot", "--after"}) {
        EXPECT_NE(output.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(silkline::testing::RunProgram({"--seed", "many"}, errors), 2);
    EXPECT_NE(errors.find("--seed needs a whole number of 0 or more, got \"many\""), std::string::npos)
        << errors;
}

// Runs with neither a script nor a report, then opens the file as an image, so an empty or damaged
// PNG fails too.
TEST_F(Program, AScreenshotAloneDrawsTheSceneOffscreenAfterTheGivenTime) {
    const auto file = dir.Path() / "menu.png";
    std::string errors;
    ASSERT_EQ(silkline::testing::RunProgram(
                  {"--screenshot", file.string(), "--scene", "Main Menu", "--after", "0.5"}, errors),
              0)
        << errors;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converts to a known format of 32 bits a pixel. The loop below reads whole std::uint32_t
    // values, which would be wrong for a PNG loaded with 24 bits a pixel or a palette.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    // Samples every fourth pixel of every fourth row, 320 by 180 points of the 1280 by 720 image,
    // which is enough to tell a drawn scene from a single flat colour.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < png->h; y += 4) {
        // The pitch counts bytes and may include padding, so the row offset is added to a char
        // pointer before the cast to pixels.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(png->pixels) + y * png->pitch);
        // The mask drops the alpha byte, so pixels that differ only in alpha count as one colour.
        for (int x = 0; x < png->w; x += 4) colours.insert(row[x] & 0xffffffu);
    }
    SDL_FreeSurface(png);
    // The menu's buttons and texts stand out from its background.
    EXPECT_GT(colours.size(), 1u);
}

TEST_F(Program, BadWaitsBeforeAScreenshotExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // No run below may create this file; the last check of the test relies on its name being used
    // for nothing else.
    const std::string shot = (dir.Path() / "never.png").string();
    // The first two cases give --after without --screenshot, once alone and once in an otherwise
    // scripted run. The others have --screenshot and go wrong in the value: negative, not a
    // number, a number with a trailing letter, not finite, absent, or given a second time.
    const std::vector<Case> cases = {
        {{"--after", "1"}, "--after goes with --screenshot FILE"},
        {{"--headless", "--script", "s.json", "--report", "r.json", "--after", "1"},
         "--after goes with --screenshot FILE"},
        {{"--screenshot", shot, "--after", "-0.5"},
         "--after needs a number of seconds of 0 or more, got \"-0.5\""},
        {{"--screenshot", shot, "--after", "soon"},
         "--after needs a number of seconds of 0 or more, got \"soon\""},
        {{"--screenshot", shot, "--after", "1s"},
         "--after needs a number of seconds of 0 or more, got \"1s\""},
        {{"--screenshot", shot, "--after", "nan"},
         "--after needs a number of seconds of 0 or more, got \"nan\""},
        {{"--screenshot", shot, "--after", "inf"},
         "--after needs a number of seconds of 0 or more, got \"inf\""},
        {{"--screenshot", shot, "--after"}, "--after needs a value (SECONDS)"},
        {{"--screenshot", shot, "--after", "1", "--after", "2"}, "--after is given twice"},
    };
    // A wait the run could never finish is refused before anything runs.
    std::string waitErrors;
    // 1e6 is a well-formed number but lies above the limit of 3600, so it gets the message with
    // the range instead of the one that quotes the value. That is why it stands outside the table.
    EXPECT_EQ(silkline::testing::RunProgram({"--screenshot", shot, "--after", "1e6"}, waitErrors), 2);
    EXPECT_NE(waitErrors.find("--after needs a number of seconds from 0 to 3600.0\n"), std::string::npos)
        << waitErrors;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::string errors;
        EXPECT_EQ(silkline::testing::RunProgram(c.args, errors), 2);
        // The program's prefix and the closing newline are part of the search, so the message has
        // to be the whole line and not a piece of a longer one.
        EXPECT_NE(errors.find("silkline: " + c.message + "\n"), std::string::npos) << errors;
    }
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// Both runs use the same script, seed and scene and name no data folder.
TEST_F(Program, AScriptedRunRepeatsByteForByteAndReportsTheSave) {
    JourneyOptions o;
    o.sceneFile = scene;
    Journey first = silkline::testing::RunJourneyBinary(SaveJourney(), o);
    ASSERT_EQ(first.status, 0) << first.errors;
    Journey second = silkline::testing::RunJourneyBinary(SaveJourney(), o);
    ASSERT_EQ(second.status, 0) << second.errors;
    // Compares the raw text and not the parsed JSON, so a change in key order or number formatting
    // between the runs counts as a difference as well.
    EXPECT_EQ(first.reportText, second.reportText);

    const auto& report = first.report;
    EXPECT_EQ(report["seed"], 3);
    ASSERT_EQ(report["snapshots"].size(), 1u);
    EXPECT_EQ(report["snapshots"][0]["gameStatus"], "MenuGame");
    const auto& manager = report["final"]["objects"]["/GameManager"]["components"]["GameManager"];
    EXPECT_EQ(manager["numberGoldNewData"], 25);
    // With no data folder given, the report shows a fixed placeholder in place of the real path. A
    // folder name that changed from run to run would break the comparison of the two texts above.
    EXPECT_EQ(manager["fileDatapath"], "<data-dir>/dataDataGame.txt");
    ASSERT_TRUE(report["save"].is_object());
    EXPECT_EQ(report["save"]["path"], "<data-dir>/dataDataGame.txt");
    // The 25 starts as numberGoldNewData in the manager scene and reaches the save through the
    // scripted SaveData call.
    EXPECT_NE(report["save"]["text"].get<std::string>().find("<gold>25</gold>"), std::string::npos);
    // The save's stamp comes from the run's own clock, so it is the same in both runs.
    EXPECT_TRUE(report["prefs"].contains("DataGame"));
}

// With a data folder named by the caller, the report gives the real path and not the placeholder,
// and both the save and the preferences are still there after the program has ended.
TEST_F(Program, TheDataFolderKeepsTheSaveForTheNextRun) {
    testsupport::TempDir data;
    JourneyOptions o;
    o.sceneFile = scene;
    o.dataDir = data.Path();
    Journey run = silkline::testing::RunJourneyBinary(SaveJourney(), o);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.report["save"]["path"], (data.Path() / "dataDataGame.txt").string());
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "dataDataGame.txt"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.json"));
}

// The scene has two separate faults, a text where a number belongs and an unknown component type.
// Both must be reported by the same run, so loading may not stop at the first.
TEST_F(Program, ABrokenSceneDoesNotStart) {
    const auto broken = dir.Path() / "broken.json";
    std::ofstream(broken) << R"({"format": "silkline-scene/1", "objects": [
      {"name": "GameManager", "components": [{"type": "GameManager", "numberGoldNewData": "lots"}]},
      {"name": "Ghost", "components": [{"type": "NoSuchThing"}]}]})";
    JourneyOptions o;
    o.sceneFile = broken;
    Journey run = silkline::testing::RunJourneyBinary(SaveJourney(), o);
    EXPECT_EQ(run.status, 2);
    // A scene refused at load leaves no report at all, unlike a scene that fails later during a
    // run.
    EXPECT_TRUE(run.report.is_null());
    const std::string file = broken.string();
    EXPECT_NE(
        run.errors.find(
            file + ": /GameManager/GameManager.numberGoldNewData: expected a whole number, got \"lots\""),
        std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find(file + ": /Ghost/NoSuchThing: unknown component type"), std::string::npos)
        << run.errors;
}

// The values are valid JSON numbers and 3e38 even fits a float, whose largest value is about
// 3.4e38, so a check for infinity alone would let them through. One sits in a component field set
// over a template, one in an object's scale and one in a collider's size, and one run must name
// all three.
TEST_F(Program, NumbersNoBodyCanHoldStopTheLevelBeforeThePhysicsSeesThem) {
    const auto absurd = dir.Path() / "absurd.json";
    std::ofstream(absurd) << R"({"format": "silkline-scene/1", "objects": [
      {"name": "Hero", "template": "templates/hero.json",
       "children": [{"name": "Character", "components": [{"type": "PlayerProperty", "speedMove": 1e5}]}]},
      {"name": "Wall", "scale": [3e38, 1], "components": [{"type": "BoxCollider", "size": [1e7, 1]}]}]})";
    JourneyOptions o;
    o.sceneFile = absurd;
    Journey run = silkline::testing::RunJourneyBinary(SaveJourney(), o);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.report.is_null());
    const std::string file = absurd.string() + ": ";
    // The numbers appear as the JSON library prints them, not as the scene spells them: 1e5
    // becomes 100000.0 and 3e38 becomes 3e+38.
    for (const std::string& expected :
         {file + "/Hero/Character/PlayerProperty.speedMove: 100000.0 is out of range",
          file + "/Wall.scale: 3e+38 is out of range",
          file + "/Wall/BoxCollider.size: 10000000.0 is out of range"}) {
        EXPECT_NE(run.errors.find(expected), std::string::npos) << expected << "\n" << run.errors;
    }
}

// Goes through RunJourney where the other tests use RunJourneyBinary, and checks the same parts of
// the report: the final component fields and the save.
TEST_F(Program, InProcessRunsGiveTheSameKindOfReport) {
    JourneyOptions o;
    o.sceneFile = scene;
    Journey run = silkline::testing::RunJourney(SaveJourney(), o);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(
        run.report["final"]["objects"]["/GameManager"]["components"]["GameManager"]["numberGoldNewData"], 25);
    EXPECT_TRUE(run.report["save"].is_object());
}

TEST_F(Program, ListComponentsPrintsEveryRegisteredTypeWithItsFieldsAndDefaults) {
    std::string errors;
    std::string output;
    ASSERT_EQ(silkline::testing::RunProgram({"--list-components"}, errors, &output), 0) << errors;
    // Once the program's output is known to equal the function's text, the checks below need to
    // search only one of them.
    EXPECT_EQ(output, silkline::app::ListComponents());
    // A type's header is its name alone on a line, or followed by what it is built on.
    auto header = [&output](const std::string& name) {
        // The leading newline ties the match to the start of a line, so an indented field or the
        // tail of a longer name is not taken for a header. The result is the position of that
        // newline, one before the name.
        const std::size_t alone = output.find("\n" + name + "\n");
        return alone != std::string::npos ? alone : output.find("\n" + name + " (");
    };
    for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().All()) {
        EXPECT_NE(header(type->name), std::string::npos) << type->name;
    }
    // The section of one type: its lines up to the next blank line.
    auto section = [&output, &header](const std::string& name) {
        const std::size_t at = header(name);
        if (at == std::string::npos) return std::string();
        // Skips the newline that header() points at. With it at 10 and the next blank line at 50,
        // this takes 39 characters from 11. For the last section the search returns npos, and
        // substr cuts the huge length down to the end of the text.
        return output.substr(at + 1, output.find("\n\n", at + 1) - at - 1);
    };
    const std::string level = section("GameLevelManager");
    EXPECT_NE(level.find("based on "), std::string::npos) << level;
    for (const char* line : {"numberLifeInLevel", "pointOneStar", "aCBackGroundPlayGame"}) {
        EXPECT_NE(level.find(std::string("  ") + line + " "), std::string::npos) << line << "\n" << level;
    }
    // Finds a field by its two-space indent and the space after it, so a name that merely begins
    // the same does not match. A missing field gives an empty string.
    auto lineOf = [](const std::string& text, const std::string& field) {
        const std::size_t at = text.find("  " + field + " ");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    };
    EXPECT_NE(lineOf(level, "numberLifeInLevel").find("default 3"), std::string::npos) << level;
    EXPECT_NE(lineOf(level, "pointOneStar").find("default 0"), std::string::npos) << level;
    EXPECT_NE(lineOf(level, "lifePlayerCurrent").find("set while playing"), std::string::npos) << level;
    // An empty line would pass this check too, but the earlier check for "default 3" on the same
    // field has already shown that the line exists.
    EXPECT_EQ(lineOf(level, "numberLifeInLevel").find("set while playing"), std::string::npos) << level;
    const std::string camera = section("CameraManager");
    EXPECT_NE(lineOf(camera, "tfLimitOn").find("default null"), std::string::npos) << camera;
    const std::string sprite = section("SpriteRenderer");
    EXPECT_NE(sprite.find("  sprite "), std::string::npos) << sprite;
}

TEST_F(Program, OutputsGoToRegularFilesOnly) {
    const auto script = dir.Path() / "save.json";
    std::ofstream(script) << SaveJourney().dump();
    // The link below points here, so a write that followed the link would change this text.
    const auto victim = dir.Path() / "victim.txt";
    std::ofstream(victim) << "keep me";
    const auto link = dir.Path() / "link.json";
    std::filesystem::create_symlink(victim, link);
    // A regular file used as if it were a folder in the last case, so no screenshot can be created
    // beneath it.
    const auto taken = dir.Path() / "taken";
    std::ofstream(taken) << "a file";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The first three cases spoil the report path. The others give a usable report path, so only
    // the screenshot can make them fail.
    const Case cases[] = {
        {{"--report", link.string()}, link.string() + " is a symbolic link"},
        {{"--report", "/dev/null"}, "/dev/null is a device"},
        {{"--report", dir.Path().string()}, dir.Path().string() + " is a folder"},
        {{"--report", (dir.Path() / "r.json").string(), "--screenshot", link.string()},
         link.string() + " is a symbolic link"},
        {{"--report", (dir.Path() / "r.json").string(), "--screenshot", "/dev/null"},
         "/dev/null is a device"},
        {{"--report", (dir.Path() / "r.json").string(), "--screenshot", (taken / "shot.png").string()},
         "cannot write the screenshot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> args = {"--headless", "--script", script.string(), "--scene-file",
                                         scene.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string errors;
        // Only a failure is asked for, not a particular status; the message is what tells the
        // cases apart.
        EXPECT_NE(silkline::testing::RunProgram(args, errors), 0);
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        // Checked after every case, since replacing the link with a new file would leave the
        // victim's text intact and still be wrong.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(engine::Storage::ReadFile(victim), "keep me");
    }
}

TEST_F(Program, AReportOfTextThatIsNotUtf8IsStillJson) {
    // A damaged save (never loaded: nothing stamps it) in a folder whose name is not UTF-8 either.
    const auto data = dir.Path() / "data\xff";
    std::filesystem::create_directories(data);
    // The bytes fe and ff never occur in valid UTF-8, while JSON text must be valid UTF-8, so the
    // report cannot carry them as they are.
    std::ofstream(data / "dataDataGame.txt") << "<GameData><gold>1\xfe\xff</gold></GameData>";
    JourneyOptions o;
    o.sceneFile = scene;
    o.dataDir = data;
    // The script has no events, so SaveData is not called and the damaged file is what the report
    // picks up.
    Journey run = silkline::testing::RunJourneyBinary(
        nlohmann::json::parse(
            R"({"format": "silkline-script/1", "duration": 0.1, "watch": ["GameManager"]})"),
        o);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(run.report.is_object()) << run.reportText;
    // The UTF-8 form of U+FFFD, the replacement character. Each bad byte becomes one of them, so
    // the two in the gold value give two.
    const std::string replaced = "\xef\xbf\xbd";
    EXPECT_EQ(run.report["save"]["text"], "<GameData><gold>1" + replaced + replaced + "</gold></GameData>");
    EXPECT_NE(run.report["save"]["path"].get<std::string>().find("data" + replaced), std::string::npos);
}

TEST_F(Program, ASceneThatFailsToLoadDuringARunEndsItWithTwo) {
    // The first scene starts; the menu it asks for is listed but its file is missing.
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "scenes");
    // The project lists the menu scene but its file is never written, so the failure comes only
    // when the game asks for that scene.
    std::ofstream(assets.Path() / "project.json") << R"({"format": "silkline-project/1",
      "scenes": [{"name": "Main Menu", "file": "scenes/gone.json"}], "layers": ["Default"], "tags": []})";
    const auto start = assets.Path() / "scenes" / "start.json";
    // Started by its path through sceneFile, so it does not have to be in the project's list.
    std::ofstream(start) << R"({"format": "silkline-scene/1", "objects": [
      {"name": "GameManager", "components": [{"type": "GameManager"}, {"type": "LoadingScenesLevel"}]}]})";
    const auto script = dir.Path() / "leave.json";
    std::ofstream(script) << R"({"format": "silkline-script/1", "duration": 5, "events": [
      {"t": 0.1, "type": "call", "target": "GameManager", "method": "LoadingMainMenu"}]})";
    // Calls the engine's runner directly with an asset root of its own, which keeps the real
    // project's scenes out of the run.
    engine::ScriptOptions o;
    o.script = script;
    o.report = dir.Path() / "report.json";
    o.sceneFile = start;
    o.assetRoot = assets.Path();
    engine::ScriptResult r = engine::RunScript(o);
    EXPECT_EQ(r.status, 2);
    // The errors are a list here, so this looks for an entry equal to the whole message and not
    // for a part of a text.
    EXPECT_NE(std::find(r.errors.begin(), r.errors.end(), "the scene \"Main Menu\" does not load"),
              r.errors.end())
        << ::testing::PrintToString(r.errors);
    // The report is still written, with the game's answer in its log, and the run stopped early.
    auto report = nlohmann::json::parse(engine::Storage::ReadFile(o.report).value_or("null"));
    // A report that was not written is read as the JSON value null, so it fails here with a clear
    // check before any field is used.
    ASSERT_TRUE(report.is_object());
    // The load is asked for at 0.1 of a script lasting 5 seconds, so a time below 5 shows that the
    // failure ended the run.
    EXPECT_LT(report["time"].get<double>(), 5.0);
    bool said = false;
    for (const auto& line : report["log"]) said = said || line["text"] == "loi load scene";
    EXPECT_TRUE(said);
}

}  // namespace
