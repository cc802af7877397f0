#include "platform/base/Random.hpp"

#include <utility>

namespace engine {

float Random::Range(float a, float b) {
    if (a > b) std::swap(a, b);
    // 53 random bits over 2^53 - 1 steps reach both 0 and 1 exactly.
    constexpr std::uint64_t kSteps = (std::uint64_t{1} << 53) - 1;
    double u = static_cast<double>(engine_() >> 11) / static_cast<double>(kSteps);
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

int Random::Range(int a, int b) {
    if (a > b) std::swap(a, b);
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    do {
        r = engine_();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

}  // namespace engine
