// The level of the designers' walk-through, copied out of the guide into a folder of its own and
// played by the program as the guide says: it loads, says nothing is missing, shows its intro and
// starts play with the hero on its start checkpoint.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/ScriptHelper.hpp"
#include "platform/scene/Assets.hpp"
#include "support/GuideFiles.hpp"
#include "support/TempDir.hpp"

namespace {

using nlohmann::json;

TEST(LevelGuide, TheWalkThroughLevelPlaysOnItsOwnWithNothingMissing) {
    const auto guide = engine::Assets::FindRoot().parent_path() / "docs" / "scene-format.md";
    const auto files = testsupport::GuideFiles(guide);
    ASSERT_TRUE(files.contains("scenes/level_3.json")) << guide;
    testsupport::TempDir dir;
    const auto scene = dir.Path() / "level_3.json";
    std::ofstream(scene) << files.at("scenes/level_3.json");

    const json script = json::parse(R"({"format": "silkline-script/1", "seed": 1, "duration": 4,
      "watch": ["/Canvas/DisplayLoadGame/DisplayPlayLevelGame/Title/Text", "/Player/Character", "GameLevelManager"],
      "events": [{"t": 0.5, "type": "snapshot", "label": "intro"}]})");
    silkline::testing::JourneyOptions o;
    o.sceneFile = scene;
    const silkline::testing::Journey run = silkline::testing::RunJourneyBinary(script, o);
    ASSERT_EQ(run.status, 0) << run.errors;

    // Played outside the project's list the level has no level list to take its number from, and
    // says so; nothing else is missing.
    for (const auto& line : run.report["log"]) {
        if (line["level"] == "error") {
            EXPECT_EQ(line["text"], "Che do choi thu") << line.dump();
        }
    }
    const json* intro = nullptr;
    for (const auto& s : run.report["snapshots"]) {
        if (s["label"] == "intro") intro = &s;
    }
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ((*intro)["objects"]["/Canvas/DisplayLoadGame/DisplayPlayLevelGame/Title/Text"]["components"]
                      ["UIText"]["text"],
              "LEVEL_3");

    const json& final = run.report["final"];
    EXPECT_EQ(final["gameStatus"], "Playing");
    const json& hero = final["objects"]["/Player/Character"];
    ASSERT_TRUE(hero.is_object()) << final["objects"].dump().substr(0, 400);
    // On the ground by the start checkpoint (x 0), not fallen through or left at the origin of the rig.
    EXPECT_NEAR(hero["position"][0].get<double>(), 0.0, 1.0) << hero["position"].dump();
    EXPECT_GT(hero["position"][1].get<double>(), -0.5) << hero["position"].dump();
}

}  // namespace
