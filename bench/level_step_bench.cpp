// Each shipped level played headless at the game's real frame rate (60 frames and 50 physics
// steps a second), start-up included: every iteration makes a fresh runtime, loads the level,
// plays its intro, then holds a finger down and drags right so the hero runs, for a minute of
// game time in all. Everything but drawing: every component's hooks, Box2D with its contacts and
// the hero's feelers, routines, animators and visibility.
//
// Reported: the time of one whole run, and the speed-up over real time (game seconds per wall
// second, printed by Google Benchmark as a rate: read "speedup=3.1k/s" as 3 100 times). A second
// benchmark per level leaves the start-up out: one frame of play, measured again and again. A
// third wakes every enemy of the level at once, as if the hero had entered all their activation
// zones, and measures a frame of play with the whole level's enemies walking, swinging, flying
// and shooting.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ShippedLevels.hpp"
#include "core/IObjectActivited.hpp"
#include "platform/scene/Registry.hpp"

namespace {

constexpr float kGameSeconds = 60.0f;

void LevelRun(benchmark::State& state, const std::string& scene) {
    std::size_t components = 0;
    for (auto _ : state) {
        std::string error;
        auto rt = bench::LoadLevel(scene, engine::PresentationMode::Headless, error);
        if (!rt) {
            state.SkipWithError(error.c_str());
            return;
        }
        float played = 0;
        for (; played < bench::kIntroSeconds; played += bench::kFrame) rt->Frame(bench::kFrame);
        bench::HoldRunRight(*rt);
        played += 2 * bench::kFrame;
        for (; played < kGameSeconds; played += bench::kFrame) rt->Frame(bench::kFrame);
        components = rt->AllComponents().size();
    }
    state.counters["components"] = static_cast<double>(components);
    state.counters["speedup"] =
        benchmark::Counter(kGameSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void LevelFrame(benchmark::State& state, const std::string& scene) {
    std::string error;
    auto rt = bench::LoadLevel(scene, engine::PresentationMode::Headless, error);
    if (!rt || !bench::PlayIntro(*rt)) {
        state.SkipWithError(rt ? "the level is not in play after its intro" : error.c_str());
        return;
    }
    bench::HoldRunRight(*rt);
    for (auto _ : state) rt->Frame(bench::kFrame);
    state.counters["components"] = static_cast<double>(rt->AllComponents().size());
    state.counters["speedup"] =
        benchmark::Counter(bench::kFrame, benchmark::Counter::kIsIterationInvariantRate);
}

// Every enemy and trap that waits for an activation zone starts now; returns how many.
std::size_t WakeEverything(engine::Runtime& rt) {
    std::size_t woken = 0;
    const std::vector<engine::Component*> all = rt.AllComponents();  // a wake may create more
    for (engine::Component* c : all) {
        if (c == nullptr) continue;
        if (auto* receiver = dynamic_cast<silkline::IObjectActivited*>(c)) {
            receiver->ObjectActivited();
            ++woken;
        }
    }
    return woken;
}

void LevelFrameAwake(benchmark::State& state, const std::string& scene) {
    std::string error;
    auto rt = bench::LoadLevel(scene, engine::PresentationMode::Headless, error);
    if (!rt || !bench::PlayIntro(*rt)) {
        state.SkipWithError(rt ? "the level is not in play after its intro" : error.c_str());
        return;
    }
    const std::size_t woken = WakeEverything(*rt);
    bench::HoldRunRight(*rt);
    for (auto _ : state) rt->Frame(bench::kFrame);
    state.counters["components"] = static_cast<double>(rt->AllComponents().size());
    state.counters["woken"] = static_cast<double>(woken);
    state.counters["speedup"] =
        benchmark::Counter(bench::kFrame, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The program works out its classes once, at its first look-up: done here, so that every
    // run (and a count of one run's instructions) holds only what each load of a level costs.
    (void)engine::TypeRegistry::Instance();
    for (const std::string& scene : bench::ShippedLevels()) {
        benchmark::RegisterBenchmark(("LevelRun/" + bench::NameOf(scene)).c_str(), LevelRun, scene)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LevelFrame/" + bench::NameOf(scene)).c_str(), LevelFrame, scene)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LevelFrameAwake/" + bench::NameOf(scene)).c_str(), LevelFrameAwake,
                                     scene)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
