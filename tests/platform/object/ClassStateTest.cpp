// State a class keeps for itself is cleared by every new runtime, so no run inherits another's.
#include <gtest/gtest.h>

#include <vector>

#include "platform/object/ClassState.hpp"
#include "platform/object/Event.hpp"
#include "support/RuntimeFixture.hpp"

using namespace engine;

namespace {

// Stand-ins for a class-level event and a class-level count, as a game class would keep them.
Event<int> gShared;
int gTotal = 0;
std::vector<int> gOrder;

[[maybe_unused]] const bool kSharedCleared = ClassState::OnRuntimeCreated([] {
    gShared.Clear();
    gOrder.push_back(1);
});
[[maybe_unused]] const bool kTotalCleared = ClassState::OnRuntimeCreated([] {
    gTotal = 0;
    gOrder.push_back(2);
});

TEST(ClassState, ANewRuntimeStartsWithoutWhatTheLastRunLeft) {
    testsupport::TestRuntime run;
    run.StartRuntime();
    gShared.Subscribe([](int v) { gTotal += v; });
    gShared.Raise(3);
    ASSERT_EQ(gTotal, 3);

    // Ending a run leaves the class's state alone; a subscriber without an owner outlives it.
    run.StopRuntime();
    EXPECT_EQ(gShared.SubscriberCount(), 1u);
    EXPECT_EQ(gTotal, 3);

    gOrder.clear();
    run.StartRuntime();
    EXPECT_EQ(gShared.SubscriberCount(), 0u);
    EXPECT_EQ(gTotal, 0);
    // Every reset ran once, in the order they were added.
    EXPECT_EQ(gOrder, (std::vector<int>{1, 2}));
    gShared.Raise(5);
    EXPECT_EQ(gTotal, 0);
}

}  // namespace
