// The cost of one frame's hook dispatch over many active components with empty hooks.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/object/Runtime.hpp"

namespace {

class Idle final : public engine::Component {};

void BM_FrameDispatch(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.userFolder = std::filesystem::temp_directory_path() / "silkline-bench";
    engine::Runtime rt(o);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count / 10; ++i) {
        auto* obj = rt.CreateObject("Obj");
        for (int k = 0; k < 10; ++k) obj->AddComponent<Idle>();
    }
    // One physics step per frame: OnPhysicsStep, OnFrame and OnLateFrame each reach every component.
    rt.Frame(0.02f);
    for (auto _ : state) rt.Frame(0.02f);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
