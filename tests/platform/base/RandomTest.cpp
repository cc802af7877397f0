// The seeded random generator every component reaches through the runtime.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/base/Random.hpp"
#include "platform/object/Runtime.hpp"
#include "support/RuntimeFixture.hpp"

using namespace engine;

namespace {

struct Chance : testsupport::RuntimeFixture {
    void Configure(RuntimeOptions& o) override { o.seed = 7; }
};

TEST_F(Chance, RandomRangesAreClosedAndSeeded) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rt->random.Range(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
        float f = rt->random.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(rt->random.Range(4, 4), 4);
    Random a(99);
    Random b(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST_F(Chance, EachSceneStartsFromTheRunsSeedOnItsFirstVisitAndAfreshOnALaterOne) {
    // What a level draws must not depend on the scenes before it: the menu's drifting clouds must
    // not change the boss of the level after it. A second visit is not a replay of the first.
    rt->scenes().Register("Menu", [](SceneBuilder& b) { b.Create("Menu"); });
    rt->scenes().Register("Level", [](SceneBuilder& b) { b.Create("Level"); });
    auto draws = [&] {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(rt->random.Range(0, 1000000));
        return v;
    };
    Random fresh(7);
    std::vector<int> expected;
    for (int i = 0; i < 8; ++i) expected.push_back(fresh.Range(0, 1000000));

    ASSERT_TRUE(rt->scenes().LoadScene("Menu"));
    EXPECT_EQ(draws(), expected);
    (void)draws();  // the menu draws more while it runs
    ASSERT_TRUE(rt->scenes().LoadScene("Level"));
    EXPECT_EQ(draws(), expected) << "the level's first visit draws as a run started on it does";
    ASSERT_TRUE(rt->scenes().LoadScene("Menu"));
    ASSERT_TRUE(rt->scenes().LoadScene("Level"));
    const std::vector<int> second = draws();
    EXPECT_NE(second, expected);
    ASSERT_TRUE(rt->scenes().LoadScene("Level"));
    EXPECT_NE(draws(), second);
    EXPECT_EQ(rt->random.CurrentSeed(), 7u) << "the run's seed stays the run's";
}

}  // namespace
