// Slowing and speeding sources combined into the hero's speed and jump multipliers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "player/RateModifiers.hpp"

namespace {

using Mods = std::vector<std::pair<int, float>>;

// The expected rates fit 1 plus the mean offset, not the sum: 0.2, 0.4 and 0.6 give 1.4, where
// adding them up would give 2.2. An offset of -1 overrides the mean: with 0.5 beside it the mean
// would leave 0.75, but the rate must be 0.
TEST(RateModifiers, TableOfCombinations) {
    struct Case {
        Mods mods;
        float rate;
    };
    const Case cases[] = {
        {{}, 1.0f},
        {{{1, -1.0f}}, 0.0f},
        {{{1, -0.5f}}, 0.5f},
        {{{1, -0.5f}, {2, 0.5f}}, 1.0f},
        {{{1, 0.5f}, {2, -1.0f}}, 0.0f},
        {{{1, 2.0f}}, 3.0f},
        {{{1, 0.2f}, {2, 0.4f}, {3, 0.6f}}, 1.4f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(silkline::RateFromModifiers(c.mods), c.rate, 1e-6f);
    }
}

// The int is the key: a second store under 1 overwrites the offset, so one removal is enough to
// bring the rate back to 1.
TEST(RateModifiers, ASourceIsStoredOnceAndReplaced) {
    Mods mods;
    silkline::StoreModifier(mods, 1, -0.5f);
    silkline::StoreModifier(mods, 1, 0.5f);
    ASSERT_EQ(mods.size(), 1u);
    EXPECT_FLOAT_EQ(mods[0].second, 0.5f);
    EXPECT_TRUE(silkline::RemoveModifier(mods, 1));
    EXPECT_FALSE(silkline::RemoveModifier(mods, 1));
    EXPECT_FLOAT_EQ(silkline::RateFromModifiers(mods), 1.0f);
}

// Both ends of -1 to 2 are accepted, which alone give rates 0 and 3. NaN compares false with
// everything, so a check that only rejects values outside the range would let it in.
TEST(RateModifiers, AcceptedOffsets) {
    EXPECT_TRUE(silkline::IsValidRateOffset(-1.0f));
    EXPECT_TRUE(silkline::IsValidRateOffset(2.0f));
    EXPECT_FALSE(silkline::IsValidRateOffset(2.5f));
    EXPECT_FALSE(silkline::IsValidRateOffset(-1.01f));
    EXPECT_FALSE(silkline::IsValidRateOffset(std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace
