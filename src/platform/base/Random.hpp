#pragma once
// The one seeded random generator of a run. Ranges are closed: both ends can come out.

#include <cstdint>
#include <map>
#include <random>

namespace engine {

class Random final {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed) {
        engine_.seed(seed);
        seed_ = seed;
        sceneVisits_.clear();
    }
    [[nodiscard]] std::uint64_t CurrentSeed() const { return seed_; }

    // A scene coming to life draws afresh: the first visit of a scene in a run starts from the
    // run's own seed, so a level entered from the menu draws what it draws when run on its own,
    // and a later visit of the same scene starts from a seed of its own, so a retry is not a
    // replay. The run's seed (CurrentSeed) stays as it was.
    void StartScene(int buildIndex);

    // Uniform in [a, b], both included (a > b is read as [b, a]).
    float Range(float a, float b);
    // Uniform whole number in [a, b], both included.
    int Range(int a, int b);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 1;
    std::map<int, std::uint64_t> sceneVisits_;
};

}  // namespace engine
