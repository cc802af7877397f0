// The cost of one frame's hook dispatch over many active components: components whose class has
// no body for the per-frame hooks (most of a level: sprites, colliders, sounds), which the passes
// skip, and components with a body in each of the three, which every pass reaches.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/object/Runtime.hpp"

namespace {

class Idle final : public engine::Component {};

// Each body counts its calls, so none of them is the empty one every component inherits.
int gCalls = 0;
class Busy final : public engine::Component {
protected:
    void OnPhysicsStep() override { ++gCalls; }
    void OnFrame() override { ++gCalls; }
    void OnLateFrame() override { ++gCalls; }
};

template <class C>
void FrameDispatch(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.userFolder = std::filesystem::temp_directory_path() / "silkline-bench";
    engine::Runtime rt(o);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count / 10; ++i) {
        auto* obj = rt.CreateObject("Obj");
        for (int k = 0; k < 10; ++k) obj->AddComponent<C>();
    }
    // One physics step per frame: OnPhysicsStep, OnFrame and OnLateFrame passes, routines and removal.
    rt.Frame(0.02f);
    for (auto _ : state) rt.Frame(0.02f);
    benchmark::DoNotOptimize(gCalls);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameDispatch(benchmark::State& state) {
    FrameDispatch<Idle>(state);
}
void BM_FrameDispatchBusy(benchmark::State& state) {
    FrameDispatch<Busy>(state);
}
BENCHMARK(BM_FrameDispatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDispatchBusy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
