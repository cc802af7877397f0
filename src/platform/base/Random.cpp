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

void Random::StartScene(int buildIndex) {
    const std::uint64_t visit = ++sceneVisits_[buildIndex];
    if (visit == 1) {
        engine_.seed(seed_);
        return;
    }
    // splitmix64 of the run's seed and the visit: nearby visits get unrelated streams.
    std::uint64_t z = seed_ + visit * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    engine_.seed(z ^ (z >> 31));
}

}  // namespace engine
