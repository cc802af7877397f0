#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../game/GameTestSupport.hpp"
#include "ScriptHelper.hpp"

namespace silkline {
namespace {

using nlohmann::json;

// The whole game as one player plays it: from the main menu into every level of the project in
// its order, on one data folder, each level played by its own finishing run
// (tests/app/scripts/levels/). Every level is a process of its own, started on the menu with the
// data the levels before it left, so it meets the save, the unlocked buttons and the lessons
// already seen as a player would.
//
// A level's run is timed from the level's own start. Entered from the menu, the level starts
// later, so its events are moved by the difference; the press of its button is put off by a frame
// or two so that the difference is a whole number of frame-and-physics-step cycles (with 1/60 s
// frames and 0.02 s steps the pattern of steps per frame repeats every six frames), and the hero
// gets every touch in the same physics step as in the level's own run. A scene draws its random
// numbers afresh on its first visit, so the bosses decide as they do there too.

constexpr int kFramesPerCycle = 6;
constexpr double kFrame = 1.0 / 60.0;
const std::string kFinishPanel = "/Canvas/DisplayGameResult/GameResultGameFinish";

std::filesystem::path Source(const std::string& relative) {
    return std::filesystem::path(SILKLINE_SOURCE_ASSETS).parent_path() / relative;
}

json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

double Round(double t) {
    return std::round(t * 1e5) / 1e5;
}

// The save is recognised by its last-write time, so a copy of the data keeps the times.
void CopyKeepingTimes(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const auto target = to / std::filesystem::relative(entry.path(), from);
        if (entry.is_directory()) {
            std::filesystem::create_directories(target);
            continue;
        }
        std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::last_write_time(target, entry.last_write_time());
    }
}

json FrameSnapshots(int from, int to) {
    json events = json::array();
    for (int f = from; f < to; ++f)
        events.push_back({{"t", Round(f * kFrame)}, {"type", "snapshot"}, {"label", std::to_string(f)}});
    return events;
}

// The frame in which play began (the first snapshot taken after it in the scene), or -1.
int FirstPlayingFrame(const json& report, const std::string& scene) {
    for (const auto& s : report["snapshots"]) {
        if (s["scene"] == scene && s["gameStatus"] == "Playing")
            return std::stoi(s["label"].get<std::string>());
    }
    return -1;
}

// The menu's way into level n: play, then the level's button at the given frame.
json MenuTo(int n, int pressFrame) {
    return json::array({{{"t", 0.5}, {"type", "press"}, {"button", "DisplayMenuGame.EventButtonPlayGame"}},
                        {{"t", Round(pressFrame * kFrame)},
                         {"type", "press"},
                         {"target", "/Canvas/Menu/DisplaySelectionLevel/Levels/Level" + std::to_string(n)}}});
}

json Script(const std::string& scene, std::uint64_t seed, double duration, json watch, json events) {
    return {{"format", "silkline-script/1"},
            {"scene", scene},
            {"seed", seed},
            {"duration", Round(duration)},
            {"watch", std::move(watch)},
            {"events", std::move(events)}};
}

TEST(JourneyAll, FromTheMenuThroughEveryLevelInOrderOnOneDataFolderWithEveryLevelRecorded) {
    const json project = ReadJson(Source("assets/project.json"));
    ASSERT_TRUE(project.contains("scenes"));
    const auto& scenes = project["scenes"];
    ASSERT_GT(scenes.size(), 1u);
    ASSERT_EQ(scenes[0]["name"], "Main Menu");
    testsupport::TempDir data;
    const int levels = static_cast<int>(scenes.size()) - 1;

    for (int n = 1; n <= levels; ++n) {
        const std::string name = scenes[n]["name"].get<std::string>();
        const std::string file = "tests/app/scripts/levels/" +
                                 std::filesystem::path(scenes[n]["file"].get<std::string>()).stem().string() +
                                 ".json";
        SCOPED_TRACE(file);
        const json level = ReadJson(Source(file));
        ASSERT_TRUE(level.is_object()) << "missing or not JSON";
        ASSERT_FALSE(level.contains("frameTime")) << "the journey keeps to the default frame";
        ASSERT_FALSE(level.contains("prefs")) << "the journey's preferences are the ones the game wrote";
        const std::uint64_t seed = level.value("seed", 1);

        // When play begins in the level's own run...
        const testing::Journey alone =
            testing::RunJourneyBinary(Script(name, seed, 5.1, json::array(), FrameSnapshots(0, 300)));
        ASSERT_EQ(alone.status, 0) << alone.errors;
        const int playAlone = FirstPlayingFrame(alone.report, name);
        ASSERT_GT(playAlone, 0);

        // ...and from the menu, tried on a copy of the data so the real visit is still the first.
        testsupport::TempDir trial;
        CopyKeepingTimes(data.Path(), trial.Path());
        const int press = 60;
        json probeEvents = MenuTo(n, press);
        for (auto& e : FrameSnapshots(press, press + 540)) probeEvents.push_back(e);
        const testing::Journey probe = testing::RunJourneyBinary(
            Script("Main Menu", seed, (press + 541) * kFrame, json::array(), probeEvents),
            {.dataDir = trial.Path()});
        ASSERT_EQ(probe.status, 0) << probe.errors;
        const int playFromMenu = FirstPlayingFrame(probe.report, name);
        ASSERT_GT(playFromMenu, press) << "the level's button did not start it";

        const int delay = ((playAlone - playFromMenu) % kFramesPerCycle + kFramesPerCycle) % kFramesPerCycle;
        const double shift = (playFromMenu + delay - playAlone) * kFrame;
        json events = MenuTo(n, press + delay);
        for (json e : level["events"]) {
            e["t"] = Round(e["t"].get<double>() + shift);
            events.push_back(std::move(e));
        }
        const testing::Journey run =
            testing::RunJourneyBinary(Script("Main Menu", seed, level["duration"].get<double>() + shift,
                                             level.value("watch", json::array()), events),
                                      {.dataDir = data.Path()});
        ASSERT_EQ(run.status, 0) << run.errors;
        const json& end = run.report["final"];
        EXPECT_EQ(end["scene"], name);
        EXPECT_EQ(end["gameStatus"], "Result");
        ASSERT_TRUE(end["objects"].contains(kFinishPanel)) << "the run watches the finish panel";
        EXPECT_EQ(end["objects"][kFinishPanel]["components"]["UIGroup"]["alpha"], 1.0);
        // The next level is offered while there is one.
        EXPECT_EQ(end["objects"][kFinishPanel + "/Panel/ButtonNextLevel"]["active"], n < levels);
        if (n == levels) {
            // The last level closes the game's story before its finish panel (its run looks at the
            // story, "ending-story", before it taps it away).
            bool told = false;
            for (const auto& shot : run.report["snapshots"]) {
                if (shot["label"] != "ending-story") continue;
                told = shot["gameStatus"] == "Storyline" &&
                       shot["objects"][kFinishPanel]["components"]["UIGroup"]["alpha"] == 0.0;
            }
            EXPECT_TRUE(told) << "no closing story before the finish panel of the last level";
        }
        if (HasFailure()) return;  // the levels after it would start from the wrong place
    }

    // Every level is in the save with a star at least...
    std::ifstream saveFile(data.Path() / "dataDataGame.txt");
    ASSERT_TRUE(saveFile.good());
    const std::string save((std::istreambuf_iterator<char>(saveFile)), std::istreambuf_iterator<char>());
    std::vector<int> stars;
    const std::string open = "<star>";
    for (auto at = save.find(open); at != std::string::npos; at = save.find(open, at + 1))
        stars.push_back(std::stoi(save.substr(at + open.size())));
    ASSERT_EQ(static_cast<int>(stars.size()), levels) << save;
    for (int s : stars) EXPECT_GE(s, 1) << save;

    // ...and the menu shows every one of them open with its stars.
    const testing::Journey menu = testing::RunJourneyBinary(
        Script(
            "Main Menu", 7, 1.2, json::array({"ScenesLevelProperty"}),
            json::array({{{"t", 0.5}, {"type", "press"}, {"button", "DisplayMenuGame.EventButtonPlayGame"}},
                         {{"t", 1.0}, {"type", "snapshot"}, {"label", "selection"}}})),
        {.dataDir = data.Path()});
    ASSERT_EQ(menu.status, 0) << menu.errors;
    const json& selection = menu.report["snapshots"][0]["objects"];
    for (int n = 1; n <= levels; ++n) {
        const std::string button = "/Canvas/Menu/DisplaySelectionLevel/Levels/Level" + std::to_string(n);
        ASSERT_TRUE(selection.contains(button)) << button;
        const json& property = selection[button]["components"]["ScenesLevelProperty"];
        EXPECT_EQ(property["isLockLevel"], false) << button;
    }
}

}  // namespace
}  // namespace silkline
