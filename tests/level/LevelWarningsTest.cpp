// A level that leaves out its star thresholds or its camera still plays, and says at its start,
// once, which scene lacks what.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.hpp"
#include "level/CameraManager.hpp"
#include "platform/render/Camera.hpp"

namespace silkline {
namespace {

class LevelWarnings : public testing::LevelFixture {
protected:
    // The level with a start checkpoint; with a camera following inside two markers, or without.
    void Open(bool camera) {
        BuildLevel({{CheckPointSaveLoadData::AttributeChecPoint::Start, 0}}, {},
                   [camera](engine::SceneBuilder& b) {
                       if (!camera) return;
                       engine::GameObject* on = b.Create("LimitOn");
                       on->transform.SetPosition({40, 10, 0});
                       engine::GameObject* below = b.Create("LimitBelow");
                       below->transform.SetPosition({-10, -5, 0});
                       engine::GameObject* cam = b.Create("Main Camera");
                       cam->AddComponent<engine::Camera>();
                       auto* follow = cam->AddComponent<CameraManager>();
                       follow->tfLimitOn = on;
                       follow->tfLimitBelow = below;
                   });
        rt->Step(3);
    }
    // The error lines that name the level's scene.
    std::vector<std::string> LinesOfTheScene() {
        std::vector<std::string> lines;
        for (const auto& e : rt->log.Entries()) {
            if (e.level == engine::LogLevel::Error && e.text.starts_with("scene \"Level 1\""))
                lines.push_back(e.text);
        }
        return lines;
    }
};

struct StarCase {
    std::int32_t one;
    std::int32_t two;
    const char* said;  // "" for a level that is complete
};

TEST_F(LevelWarnings, StarThresholdsLeftOutOrCrossedAreNamedOnce) {
    const StarCase cases[] = {
        {1000, 2000, ""},
        {0, 0, "has no star thresholds (pointOneStar, pointTwoStar); every finish earns three stars"},
        {0, 2000, "has no pointOneStar"},
        {1000, 0, "has no pointTwoStar"},
        {2000, 1000, "has pointTwoStar below pointOneStar"},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.one) + " / " + std::to_string(c.two));
        Restart();
        pointOneStar = c.one;
        pointTwoStar = c.two;
        Open(true);
        const std::vector<std::string> lines = LinesOfTheScene();
        if (std::string(c.said).empty()) {
            EXPECT_TRUE(lines.empty()) << (lines.empty() ? "" : lines.front());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("/Level:GameLevelManager " + std::string(c.said)), std::string::npos)
            << lines[0];
    }
}

TEST_F(LevelWarnings, ALevelWithoutACameraOrWithoutItsLimitsSaysSo) {
    Open(false);
    std::vector<std::string> lines = LinesOfTheScene();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("has no CameraManager"), std::string::npos) << lines[0];

    // A camera whose top marker is missing follows without limits, and its line names the scene.
    Restart();
    BuildLevel({{CheckPointSaveLoadData::AttributeChecPoint::Start, 0}}, {}, [](engine::SceneBuilder& b) {
        engine::GameObject* cam = b.Create("Main Camera");
        cam->AddComponent<engine::Camera>();
        cam->AddComponent<CameraManager>()->tfLimitBelow = b.Create("LimitBelow");
    });
    rt->Step(3);
    lines = LinesOfTheScene();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("CameraManager on /Main Camera: tfLimitOn is not set"), std::string::npos)
        << lines[0];
}

}  // namespace
}  // namespace silkline
