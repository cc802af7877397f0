// The first scene of a windowed game: a level that does not start sends the player to the menu.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Application.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/object/Runtime.hpp"
#include "support/RuntimeFixture.hpp"

namespace {

// Writes a small project of three scenes into a temporary folder and checks which scene
// StartFirstScene leaves active. Configure creates the files and names them in the runtime's
// options, with Level 2 broken by a layer the project lacks. The first test runs a table of
// requests on one runtime, and the second overwrites the menu's file so that the fallback fails
// too.
struct FirstScene : testsupport::RuntimeFixture {
    testsupport::TempDir assets;

    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        std::ofstream(assets.Path() / path) << text;
    }
    void Configure(engine::RuntimeOptions& o) override {
        Write("scenes/menu.json", R"({"format": "silkline-scene/1", "objects": [{"name": "Menu"}]})");
        Write("scenes/one.json", R"({"format": "silkline-scene/1", "objects": [{"name": "One"}]})");
        Write("scenes/broken.json",
              R"({"format": "silkline-scene/1", "objects": [{"name": "X", "layer": "Lava"}]})");
        o.project.scenes = {{"Main Menu", "scenes/menu.json"},
                            {"Level 1", "scenes/one.json"},
                            {"Level 2", "scenes/broken.json"}};
        o.assetRoot = assets.Path();
    }
};

TEST_F(FirstScene, TheAskedSceneStartsAndABrokenOneGivesTheMenu) {
    struct Case {
        std::optional<std::string> scene;
        bool useFile;
        std::string expected;
        bool logged;  // an error was logged on the way
    };
    // No request opens the menu without an error, and Level 1 opens as asked. A broken scene, the
    // unlisted Level 9 and a broken scene file each end on the menu with an error logged.
    const std::vector<Case> cases = {
        {std::nullopt, false, "Main Menu", false}, {"Level 1", false, "Level 1", false},
        {"Level 2", false, "Main Menu", true},     {"Level 9", false, "Main Menu", true},
        {std::nullopt, true, "Main Menu", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene.value_or(c.useFile ? "file" : "none"));
        // The cases share one runtime, so an error left from Level 2 would otherwise count against
        // a later case.
        rt->log.Clear();
        engine::CommandLine cmd;
        cmd.scene = c.scene;
        if (c.useFile) cmd.sceneFile = assets.Path() / "scenes/broken.json";
        EXPECT_TRUE(silkline::app::StartFirstScene(*rt, cmd));
        EXPECT_EQ(rt->scenes().ActiveSceneName(), c.expected);
        bool logged = false;
        for (const auto& e : rt->log.Entries()) logged = logged || e.level == engine::LogLevel::Error;
        EXPECT_EQ(logged, c.logged);
    }
    // The log was last cleared before the scene file case, so this message comes from that case.
    EXPECT_TRUE(
        rt->log.Contains(assets.Path().string() +
                         "/scenes/broken.json: /X.layer: expected a layer of the project, got \"Lava\""));
}

TEST_F(FirstScene, NoMenuMeansNoGame) {
    // A number as the tag makes the menu unreadable as well, so neither Level 2 nor its fallback
    // can start.
    Write("scenes/menu.json", R"({"format": "silkline-scene/1", "objects": [{"name": "Menu", "tag": 1}]})");
    engine::CommandLine cmd;
    cmd.scene = "Level 2";
    EXPECT_FALSE(silkline::app::StartFirstScene(*rt, cmd));
    EXPECT_TRUE(rt->log.Contains("scenes/menu.json: /Menu.tag: expected a tag of the project, got 1"));
}

}  // namespace
