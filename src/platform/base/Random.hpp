#pragma once
// The one seeded random generator of a run. Ranges are closed: both ends can come out.

#include <cstdint>
#include <random>

namespace engine {

class Random final {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed) {
        engine_.seed(seed);
        seed_ = seed;
    }
    [[nodiscard]] std::uint64_t CurrentSeed() const { return seed_; }

    // Uniform in [a, b], both included (a > b is read as [b, a]).
    float Range(float a, float b);
    // Uniform whole number in [a, b], both included.
    int Range(int a, int b);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 1;
};

}  // namespace engine
