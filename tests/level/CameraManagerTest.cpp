// The camera following the hero inside the level's limits.
#include <gtest/gtest.h>

#include <string>

#include "../game/GameTestSupport.hpp"
#include "game/GameManager.hpp"
#include "level/CameraManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {
namespace {

class CameraFollow : public testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        rt->CreateObject("GameManager")->AddComponent<GameManager>();
        // The batch closes only after objCharacter is set, so the manager is added and filled in
        // as one unit. Area does the same with the two limit markers.
        rt->BeginBatch();
        engine::GameObject* rig = rt->CreateObject("Player");
        player = rt->CreateObject("Character", rig);
        rig->AddComponent<PlayerManager>()->objCharacter = player;
        rt->EndBatch();
    }

    // Markers at the two corners and the camera; the camera begins in the next frame.
    CameraManager* Area(engine::Vec2 topRight, engine::Vec2 bottomLeft, float size = 5) {
        engine::GameObject* on = rt->CreateObject("LimitOn");
        on->transform.SetPosition({topRight.x, topRight.y, 0});
        engine::GameObject* below = rt->CreateObject("LimitBelow");
        below->transform.SetPosition({bottomLeft.x, bottomLeft.y, 0});
        engine::GameObject* cam = rt->CreateObject("Main Camera");
        cam->AddComponent<engine::Camera>()->orthographicSize = size;
        rt->BeginBatch();
        auto* follow = cam->AddComponent<CameraManager>();
        follow->tfLimitOn = on;
        follow->tfLimitBelow = below;
        rt->EndBatch();
        return follow;
    }

    // Needs the camera member to be set beforehand. It moves the player, runs one frame and reads
    // where the follower went.
    engine::Vec3 CameraAt(engine::Vec2 playerAt) {
        player->transform.SetPosition({playerAt.x, playerAt.y, 0});
        rt->Step();
        return camera->GetTransform().Position();
    }

    void Play() { GameManager::instance->ChangeGameStatus(GameStatus::Playing); }

    engine::GameObject* player = nullptr;
    CameraManager* camera = nullptr;
};

TEST_F(CameraFollow, LimitCases) {
    struct Case {
        const char* name;
        engine::Vec2 topRight, bottomLeft, player, camera;
    };
    // At size 5, y is kept 5 inside the area, while x is kept 3 inside and aims 2.5 ahead of the
    // player. The left and bottom tests come first: in the area 4 wide the margins are 3 and 1, so
    // a wanted x of 0.4 + 2.5 = 2.9 is below 3 and goes to 3, while 12.5 passes that test and is
    // pulled back to 1.
    const Case cases[] = {
        {"free: a little ahead to the right", {100, 20}, {0, 0}, {10, 8}, {12.5f, 8}},
        {"3 units from the left limit", {100, 20}, {0, 0}, {-4, 8}, {3, 8}},
        {"3 units from the right limit", {100, 20}, {0, 0}, {99, 8}, {97, 8}},
        {"view above the bottom", {100, 20}, {0, 0}, {10, 2}, {12.5f, 5}},
        {"view under the top", {100, 20}, {0, 0}, {10, 19}, {12.5f, 15}},
        {"narrow area, wanted x left of both margins", {4, 20}, {0, 0}, {-5, 8}, {3, 8}},
        {"narrow area, wanted x between the margins", {4, 20}, {0, 0}, {0.4f, 8}, {3, 8}},
        {"narrow area, wanted x past the left margin", {4, 20}, {0, 0}, {10, 8}, {1, 8}},
        {"low area, wanted y under the bottom margin", {100, 8}, {0, 0}, {10, 4}, {12.5f, 5}},
        {"low area, wanted y above it", {100, 8}, {0, 0}, {10, 6}, {12.5f, 3}},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera = Area(c.topRight, c.bottomLeft);
        const engine::Vec3 at = CameraAt(c.player);
        EXPECT_FLOAT_EQ(at.x, c.camera.x);
        EXPECT_FLOAT_EQ(at.y, c.camera.y);
        EXPECT_FLOAT_EQ(at.z, -10);
        EXPECT_FLOAT_EQ(camera->localCameraX, c.camera.x);
        EXPECT_FLOAT_EQ(camera->localCameraY, c.camera.y);
        EXPECT_FLOAT_EQ(camera->widthCamera, 5);
        // Each case makes its own camera, so the old one is removed at once and cannot take part
        // in the next case's frame.
        rt->DestroyImmediate(&camera->Object());
    }
    EXPECT_EQ(rt->log.Count("Can chinh lai Limit Camera"), 0);
}

TEST_F(CameraFollow, SwappedMarkersAreReportedPerAxisAndStillUsed) {
    camera = Area({0, 0}, {100, 20});
    Play();
    // The wanted x is 50 + 2.5 = 52.5, below the left margin 100 + 3, and the wanted y of 10 is
    // below the bottom margin 20 + 5, so both are raised to those margins although they lie
    // outside the area.
    const engine::Vec3 at = CameraAt({50, 10});
    EXPECT_EQ(rt->log.Count("Can chinh lai Limit Camera"), 2);
    // left 100, right 0, bottom 20, top 0: the first test of each axis wins.
    EXPECT_FLOAT_EQ(at.x, 103);
    EXPECT_FLOAT_EQ(at.y, 25);

    rt->DestroyImmediate(&camera->Object());
    // Just the x limits are swapped this time, so the log's running count goes from 2 to 3.
    camera = Area({0, 20}, {100, 0});
    CameraAt({50, 10});
    EXPECT_EQ(rt->log.Count("Can chinh lai Limit Camera"), 3);
}

TEST_F(CameraFollow, StaysPutOutsidePlay) {
    camera = Area({100, 20}, {0, 0});
    Play();
    EXPECT_FLOAT_EQ(CameraAt({10, 8}).x, 12.5f);
    for (GameStatus s :
         {GameStatus::Pause, GameStatus::Storyline, GameStatus::Tutorial, GameStatus::Result}) {
        SCOPED_TRACE(GameStatusName(s));
        GameManager::instance->ChangeGameStatus(s);
        const engine::Vec3 at = CameraAt({40, 12});
        EXPECT_FLOAT_EQ(at.x, 12.5f);
        EXPECT_FLOAT_EQ(at.y, 8);
    }
    Play();
    // A single frame takes the camera all the way to 40 + 2.5, so the follower jumps to its target
    // and does not glide there after a pause.
    EXPECT_FLOAT_EQ(CameraAt({40, 12}).x, 42.5f);
}

TEST_F(CameraFollow, NarrowingTheAreaPutsTheCameraAtItsLeftEnd) {
    camera = Area({100, 20}, {0, 0});
    rt->Step();
    // Play has not started and no frame runs after this call, so the position checked below comes
    // from UpdateLimitHorizontal itself. The right limit is stored as 30 + 5, and the camera goes
    // to 10 + 5, where 5 is the widthCamera of a view of size 5.
    camera->UpdateLimitHorizontal(30, 10);
    EXPECT_FLOAT_EQ(camera->localLimitRight, 35);
    EXPECT_FLOAT_EQ(camera->localLimitLeft, 10);
    const engine::Vec3 at = camera->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 15);
    EXPECT_FLOAT_EQ(at.y, 10);
    EXPECT_FLOAT_EQ(at.z, -10);
}

}  // namespace
}  // namespace silkline
