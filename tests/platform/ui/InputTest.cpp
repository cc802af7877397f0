// The window's pointers in canvas pixels, and pointer events through the frame.
#include <gtest/gtest.h>

#include "platform/host/Window.hpp"
#include "support/UITestScene.hpp"

using namespace engine;

namespace {

// The picture keeps its 1280 by 720 shape and is centred, so the smaller of the two size ratios
// sets the scale. A 2400 by 1080 window gives 1.5: the picture is 1920 wide with bars of 240, and
// pixel 1200 lands on (1200 - 240) / 1.5 = 640.
TEST(InputLetterbox, WindowPixelsMapToCanvasPixelsWithYUp) {
    struct Case {
        const char* what;
        int w, h;
        Vec2 windowPixel;
        Vec2 canvas;
    };
    const Case cases[] = {
        {"reference size, top-left", 1280, 720, {0, 0}, {0, 720}},
        {"reference size, bottom-right", 1280, 720, {1280, 720}, {1280, 0}},
        {"half size", 640, 360, {320, 90}, {640, 540}},
        {"tall window: bars above and below", 1280, 1000, {640, 140}, {640, 720}},
        {"tall window: the bottom bar edge", 1280, 1000, {0, 860}, {0, 0}},
        {"wide window: bars left and right", 2000, 720, {360, 360}, {0, 360}},
        {"phone in landscape", 2400, 1080, {1200, 540}, {640, 360}},
    };
    for (const Case& c : cases) {
        Letterbox box = ComputeLetterbox(c.w, c.h, {1280, 720});
        Vec2 got = WindowToCanvas(box, c.windowPixel);
        EXPECT_NEAR(got.x, c.canvas.x, 1e-3f) << c.what;
        EXPECT_NEAR(got.y, c.canvas.y, 1e-3f) << c.what;
        // Mapping back must return the starting pixel, so the two conversions stay inverses of
        // each other, bars and flipped y included.
        Vec2 back = CanvasToWindow(box, got);
        EXPECT_NEAR(back.x, c.windowPixel.x, 1e-3f) << c.what;
        EXPECT_NEAR(back.y, c.windowPixel.y, 1e-3f) << c.what;
    }
    // A drag of 500 canvas pixels is the same on every screen.
    for (int w : {1280, 1920, 2400}) {
        // These heights keep 16:9, so there are no bars; at width 1920 the scale is 1.5 and 500
        // canvas pixels are 750 window pixels.
        Letterbox box = ComputeLetterbox(w, w * 9 / 16, {1280, 720});
        Vec2 a = WindowToCanvas(box, {10, 10});
        Vec2 b = WindowToCanvas(box, {10 + 500 * box.scale, 10});
        EXPECT_NEAR(b.x - a.x, 500, 1e-2f) << w;
    }
}

TEST(InputQueue, InjectedPointersArriveInTheNextFramesInputPhase) {
    uitest::Screen s;
    GameObject* area = s.Panel("Area", {0, 0}, {1280, 720});
    auto* probe = area->AddComponent<uitest::TouchProbe>();
    InjectPointer(*s.rt, {PointerPhase::Down, 3, {10, 20}});
    InjectPointer(*s.rt, {PointerPhase::Move, 3, {15, 700}});
    EXPECT_TRUE(probe->seen.empty());  // queued, not delivered at once
    s.rt->Step();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down 3 (10,20)", "drag 3 (15,700)"}));
    // A finger that goes down again without having been released first is released.
    InjectPointer(*s.rt, {PointerPhase::Down, 3, {30, 30}});
    s.rt->Step();
    // Two entries from before plus three new ones: the forced release at the last known place
    // (15,700), one entry that is only counted, and the new press.
    EXPECT_EQ(probe->seen.size(), 5u);
    EXPECT_EQ(probe->seen[2], "up 3 (15,700)");
    EXPECT_EQ(probe->seen[4], "down 3 (30,30)");
}

}  // namespace
