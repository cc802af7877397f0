// The scenery: the backdrop's parallax layers, the drifting clouds and the spinning decorations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/QuadRenderer.hpp"
#include "scenery/BackGroundEffect.hpp"
#include "scenery/CloudEffect.hpp"
#include "scenery/RotateObject.hpp"
#include "support/RuntimeFixture.hpp"

namespace silkline {
namespace {

// Keeps pointers into the current scene for the backdrop tests. StartBackdrop fills them and has
// to come before MoveCamera; calling it again loads a new scene and sets them anew.
class Scenery : public testsupport::RuntimeFixture {
protected:
    void Install(engine::Runtime& r) override {
        engine::InstallPresentation(r, engine::PresentationMode::Headless);
    }

    // The camera at x, and the shipped backdrop with the level's own pictures.
    void StartBackdrop(float cameraX,
                       const std::string& backdrop = "templates/scenery/backdrop_meadow.json") {
        // The scene text is put together from the camera's x and the template's path, so a test
        // can choose both. The frame run at the end lets the backdrop take this x as the point
        // travel is measured from.
        StartSceneText(R"({"name": "Main Camera", "position": [)" + std::to_string(cameraX) +
                       R"(, 2, -10], "components": [{"type": "Camera", "orthographicSize": 5.5}]},
                          {"name": "Background", "template": ")" +
                       backdrop + "\"}");
        camera = rt->FindObject("/Main Camera");
        effect = Get<BackGroundEffect>("/Background");
        mountains = Get<engine::QuadRenderer>("/Background/Mountains");
        trees = Get<engine::QuadRenderer>("/Background/Trees");
        ASSERT_TRUE(camera && effect && mountains && trees);
        Frames(1);
    }
    // The height defaults to 2, where StartBackdrop puts the camera, so a call with x alone is a
    // purely sideways move.
    void MoveCamera(float x, float y = 2) {
        camera->transform.SetPosition({x, y, -10});
        Frames(1);
    }

    engine::GameObject* camera = nullptr;
    BackGroundEffect* effect = nullptr;
    engine::QuadRenderer* mountains = nullptr;
    engine::QuadRenderer* trees = nullptr;
};

// The offset is travel times speed with whole pictures dropped and the sign kept: 12.5 * 0.1 =
// 1.25 gives 0.25, -1.25 gives -0.25, and 3.25 gives 0.25 again. The trees, at double speed, go
// from 2.5 to 0.5.
TEST_F(Scenery, LayersShiftByTheCameraTravelTimesTheirSpeed) {
    struct Case {
        const char* name;
        float travel, speed, offset;
    };
    const Case cases[] = {
        {"forwards", 12.5f, 0.1f, 0.25f},
        {"backwards keeps the sign", -12.5f, 0.1f, -0.25f},
        {"whole pictures drop out", 32.5f, 0.1f, 0.25f},
        {"no speed, no shift", 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at 7 instead of 0 tells travel from position: measured from 0, the first case
        // would be 19.5 * 0.1 and leave 0.95.
        StartBackdrop(7);
        effect->speedMountain = c.speed;
        effect->speedTree = c.speed * 2;
        MoveCamera(7 + c.travel);
        EXPECT_NEAR(mountains->textureOffset.x, c.offset, 1e-4f);
        EXPECT_NEAR(trees->textureOffset.x, std::fmod(c.travel * c.speed * 2, 1.0f), 1e-4f);
        EXPECT_LT(std::fabs(mountains->textureOffset.x), 1);
    }
}

// The offset must follow from where the camera is, not from a sum of its moves, so going from 30
// to 80 and back gives the same picture.
TEST_F(Scenery, BackdropRidesWithTheCameraAndKeepsItsOffsetAfterARestart) {
    StartBackdrop(5);
    const float oy = mountains->textureOffset.y;
    MoveCamera(30, 4);
    const float atThirty = mountains->textureOffset.x;
    const float treesAtThirty = trees->textureOffset.x;
    // Guards the comparison below, which would mean little if both values were 0.
    EXPECT_NE(atThirty, 0);
    // Running on, losing a life and being put back where the camera stood before.
    MoveCamera(80, 6);
    MoveCamera(30, 4);
    EXPECT_FLOAT_EQ(mountains->textureOffset.x, atThirty);
    EXPECT_FLOAT_EQ(trees->textureOffset.x, treesAtThirty);
    EXPECT_FLOAT_EQ(mountains->textureOffset.y, oy);
    const engine::Vec3 at = effect->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 30);
    EXPECT_FLOAT_EQ(at.y, 4);
    // The sky covers the whole view wherever the camera is.
    engine::WorldBox sky{};
    ASSERT_TRUE(Get<engine::QuadRenderer>("/Background/Sky")->Bounds(sky));
    // Same as the camera's orthographicSize in StartBackdrop: half the view's height. With the
    // camera at y = 4 the sky has to reach from -1.5 to 9.5.
    const float halfHeight = 5.5f;
    const float halfWidth = halfHeight * engine::Camera::Aspect();
    EXPECT_LE(sky.min.x, 30 - halfWidth);
    EXPECT_GE(sky.max.x, 30 + halfWidth);
    EXPECT_LE(sky.min.y, 4 - halfHeight);
    EXPECT_GE(sky.max.y, 4 + halfHeight);
}

TEST_F(Scenery, ABackdropWithoutTreesScrollsOnlyItsMountains) {
    StartBackdrop(0);
    effect->backGroundTree = nullptr;
    effect->speedMountain = 0.1f;
    // A value of its own, so that a write to the trees' offset would show.
    trees->textureOffset = {0.5f, 0};
    MoveCamera(2.5f);
    EXPECT_NEAR(mountains->textureOffset.x, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(trees->textureOffset.x, 0.5f);
    EXPECT_NEAR(effect->distanceGroundMove, 0.25f, 1e-5f);
}

TEST_F(Scenery, EachLevelHasABackdropOfItsOwn) {
    StartBackdrop(0, "templates/scenery/backdrop_canopy.json");
    // Copied out before the second StartBackdrop replaces the scene it was read from.
    const std::string canopy = Get<engine::QuadRenderer>("/Background/Sky")->texture.path;
    StartBackdrop(0, "templates/scenery/backdrop_meadow.json");
    EXPECT_NE(Get<engine::QuadRenderer>("/Background/Sky")->texture.path, canopy);
}

// The direction is random, so the test checks the ranges frame by frame and collects both
// directions over 600 frames, enough for several turns when the time between them is at most 1.
TEST_F(Scenery, CloudsDriftInsideTheirBandAndTurnNowAndThen) {
    StartSceneText(R"({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"name": "Background", "template": "templates/scenery/backdrop_meadow.json", "children": [
          {"name": "Clouds", "components": [{"type": "CloudEffect", "speedMove": [0.5, 2],
                                              "timeRandomDirection": [0.5, 1]}]}]})");
    auto* clouds = Get<CloudEffect>("/Background/Clouds");
    auto* quad = Get<engine::QuadRenderer>("/Background/Clouds");
    ASSERT_TRUE(clouds && quad);
    Frames(1);
    const engine::Vec3 place = quad->GetTransform().Position();
    const float y = quad->textureOffset.y;
    bool turnedRight = false;
    bool turnedLeft = false;
    float last = quad->textureOffset.x;
    float lastSpeed = clouds->speedMoveCurrent;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        const float x = quad->textureOffset.x;
        EXPECT_LT(std::fabs(x), 1);
        EXPECT_FLOAT_EQ(quad->textureOffset.y, y);
        EXPECT_GE(clouds->speedMoveCurrent, 0.5f);
        EXPECT_LE(clouds->speedMoveCurrent, 2);
        EXPECT_LE(clouds->timeMove, 1);
        EXPECT_GE(clouds->timeMove, 0.5f);
        // Between turns and away from the wrap, the drift goes the way the clouds face (a turn
        // draws a new speed, which moves the picture at once to where that speed puts it).
        if (clouds->speedMoveCurrent == lastSpeed && std::fabs(x - last) < 0.5f && x != last) {
            (x > last ? turnedRight : turnedLeft) = true;
            // The half-picture limit in the condition leaves out the wrap, where 0.99 followed by
            // 0.01 would look like a move to the left.
            EXPECT_EQ(x > last, clouds->isMoveRight);
        }
        // Updated in skipped frames too, so the next comparison spans one frame.
        last = x;
        lastSpeed = clouds->speedMoveCurrent;
    }
    EXPECT_TRUE(turnedRight);
    EXPECT_TRUE(turnedLeft);
    const engine::Vec3 now = quad->GetTransform().Position();
    EXPECT_FLOAT_EQ(now.y, place.y);
}

// Squaring drops the sign, so 10 and -10 both turn 100 degrees in 60 frames, and 3 turns 9. The
// angles stay well under a full turn, so the reading needs no unwrapping.
TEST_F(Scenery, SpinnersTurnBySpeedSquared) {
    struct Case {
        float speed, degrees;
    };
    for (const Case c : {Case{10, 100}, Case{-10, 100}, Case{3, 9}}) {
        SCOPED_TRACE(c.speed);
        StartSceneText(R"({"name": "Sails", "components": [{"type": "RotateObject", "_speedRotaion": )" +
                       std::to_string(c.speed) + "}]}");
        Frames(60);
        const float z = rt->FindObject("/Sails")->transform.EulerAngles().z;
        EXPECT_NEAR(z, c.degrees, 0.05f);
    }
}

}  // namespace
}  // namespace silkline
