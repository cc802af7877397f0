// The seeded random generator every component reaches through the runtime.
#include <gtest/gtest.h>

#include <set>

#include "platform/base/Random.hpp"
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

}  // namespace
