// The pure parts of the hero's feelers: where the rays start, and how two steps of touches turn
// into enter, stay and exit calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/SensingGeometry.hpp"
#include "player/TouchLists.hpp"

using silkline::SensingBox;

namespace {

// Character at (10, 5), scale (1, 1), box size (1, 2), box offset (0.2, 0.1).
SensingBox WorkedBox() {
    return SensingBox{{10, 5}, {0.2f, 0.1f}, {1, 2}, {1, 1}};
}

TEST(SensingGeometry, WorkedExampleForwardRaysFacingEitherWay) {
    const SensingBox box = WorkedBox();
    EXPECT_FLOAT_EQ(box.HalfWidth(), 0.5f);
    EXPECT_FLOAT_EQ(box.HalfHeight(), 1.0f);
    const float heights[3] = {4.3f, 5.1f, 5.9f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(box.ForwardOrigin(1, i).x, 10.7f, 1e-5f);
        EXPECT_NEAR(box.ForwardOrigin(1, i).y, heights[i], 1e-5f);
        // The offset is not mirrored when moving left.
        EXPECT_NEAR(box.ForwardOrigin(-1, i).x, 9.7f, 1e-5f);
        EXPECT_NEAR(box.ForwardOrigin(-1, i).y, heights[i], 1e-5f);
    }
}

// These rays are indexed -1 to 1 from left to right, unlike the forward ones with 0 to 2, hence
// the i + 1 into the table. They start exactly on the top and bottom edges, 5.1 + 1 and 5.1 - 1.
TEST(SensingGeometry, WorkedExampleUpperAndBelowRays) {
    const SensingBox box = WorkedBox();
    const float xs[3] = {9.7f, 10.2f, 10.7f};
    for (int i = -1; i <= 1; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(box.UpperOrigin(i).x, xs[i + 1], 1e-5f);
        EXPECT_NEAR(box.UpperOrigin(i).y, 6.1f, 1e-5f);
        EXPECT_NEAR(box.BelowOrigin(i).x, xs[i + 1], 1e-5f);
        EXPECT_NEAR(box.BelowOrigin(i).y, 4.1f, 1e-5f);
    }
}

// Half the width is 1 * 2 / 2 = 1, so the right edge is 0.5 + 1 = 1.5; a scaled offset would put
// it at 2. The 0.2 inset of the outer forward rays is not scaled either: 0.5 - 0.2 leaves 0.3.
TEST(SensingGeometry, ScaleWidensTheBoxButNotTheOffset) {
    SensingBox box{{0, 0}, {0.5f, 0}, {1, 2}, {2, 0.5f}};
    EXPECT_FLOAT_EQ(box.HalfWidth(), 1.0f);
    EXPECT_FLOAT_EQ(box.HalfHeight(), 0.5f);
    EXPECT_NEAR(box.ForwardOrigin(1, 0).x, 1.5f, 1e-6f);
    EXPECT_NEAR(box.ForwardOrigin(-1, 0).x, -0.5f, 1e-6f);
    EXPECT_NEAR(box.ForwardOrigin(1, 0).y, -0.3f, 1e-6f);
    EXPECT_NEAR(box.ForwardOrigin(1, 2).y, 0.3f, 1e-6f);
}

struct Calls {
    std::vector<std::string> log;
    // The pass rewrites old to the touches it was given, so handing the same vector to successive
    // runs plays successive steps.
    void Run(const std::vector<int>& now, std::vector<int>& old) {
        silkline::ApplyTouchDifference(
            now, old, [&](int o) { log.push_back("enter" + std::to_string(o)); },
            [&](int o) { log.push_back("stay" + std::to_string(o)); },
            [&](int o) { log.push_back("exit" + std::to_string(o)); });
    }
};

TEST(TouchLists, EnterThenStayThenLastStayThenExit) {
    Calls c;
    std::vector<int> old;
    c.Run({1}, old);
    EXPECT_EQ(c.log, (std::vector<std::string>{"enter1", "stay1"}));
    c.log.clear();
    c.Run({1}, old);
    EXPECT_EQ(c.log, (std::vector<std::string>{"stay1"}));
    c.log.clear();
    c.Run({}, old);
    EXPECT_EQ(c.log, (std::vector<std::string>{"stay1", "exit1"}));
    EXPECT_TRUE(old.empty());
}

// 4 is new and gets enter and stay, 2 was known and gets stay alone; then 1 and 3, missing from
// the new list, leave in their old order.
TEST(TouchLists, NewOnesInListOrderBeforeTheOnesLeftBehind) {
    Calls c;
    std::vector<int> old{1, 2, 3};
    c.Run({4, 2}, old);
    EXPECT_EQ(c.log,
              (std::vector<std::string>{"enter4", "stay4", "stay2", "stay1", "exit1", "stay3", "exit3"}));
    EXPECT_EQ(old, (std::vector<int>{4, 2}));
}

TEST(TouchLists, AReceiverThatTouchesAgainLeavesTheOuterPassWhole) {
    // A platform's enter call makes the hero sense again (a second pass on other lists) and also
    // empties the list being read, as a fresh pass does; the outer pass goes on with what it found.
    std::vector<std::string> log;
    std::vector<int> now{1, 2};
    std::vector<int> old{3};
    std::vector<int> innerOld{9};
    auto record = [&](const char* what) {
        return [&log, what](int o) { log.push_back(what + std::to_string(o)); };
    };
    silkline::ApplyTouchDifference(
        now, old,
        [&](int o) {
            log.push_back("enter" + std::to_string(o));
            // Only object 1 starts the inner pass, so enter2 shows the outer pass carrying on by
            // itself.
            if (o != 1) return;
            now.clear();
            silkline::ApplyTouchDifference(std::vector<int>{8}, innerOld, record("in-enter"),
                                           record("in-stay"), record("in-exit"));
        },
        record("stay"), record("exit"));
    EXPECT_EQ(log, (std::vector<std::string>{"enter1", "in-enter8", "in-stay8", "in-stay9", "in-exit9",
                                             "stay1", "enter2", "stay2", "stay3", "exit3"}));
    // The stored list must be what the pass began with, not the emptied one; otherwise 1 and 2
    // would be entered again next step without ever having been left.
    EXPECT_EQ(old, (std::vector<int>{1, 2}));
    EXPECT_EQ(innerOld, (std::vector<int>{8}));
}

// Several rays can hit one object, and a repeated entry would bring repeated calls. The first hit
// fixes the place in the list, and with it the call order.
TEST(TouchLists, AppendUniqueKeepsOneEntryPerObject) {
    std::vector<int> list;
    silkline::AppendUnique(list, 7);
    silkline::AppendUnique(list, 8);
    silkline::AppendUnique(list, 7);
    EXPECT_EQ(list, (std::vector<int>{7, 8}));
}

}  // namespace
