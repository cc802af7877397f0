// Loading a flat level of N objects under one parent, each naming its neighbour by path: the time
// per object stays the same as N grows (the reported complexity is O(N)), where a sibling-name check
// or a path look-up walking the siblings would make it grow with N.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace benchfixtures {

class BenchNeighbour final : public engine::Component {
public:
    float speed = 1;
    engine::Handle<engine::GameObject> next;
};
SILKLINE_COMPONENT(BenchNeighbour) {
    SILKLINE_FIELD(speed);
    SILKLINE_FIELD(next);
}

}  // namespace benchfixtures

namespace {

namespace fs = std::filesystem;

std::string FlatLevel(std::int64_t count) {
    std::string objects;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::string next = std::to_string((i + 1) % count);
        objects += std::string(i == 0 ? "" : ",") + R"({"name": "Block )" + n + R"(", "position": [)" +
                   std::to_string(i % 1000) +
                   R"(, 0], "components": [{"type": "BenchNeighbour", "speed": 2, )" +
                   R"("next": "/Level/Block )" + next + R"("}]})";
    }
    return R"({"format": "silkline-scene/1", "objects": [{"name": "Level", "children": [)" + objects + "]}]}";
}

void BM_LoadFlatLevel(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("silkline-bench-flat-" + std::to_string(::getpid()));
    std::vector<std::string> errors;
    engine::RuntimeOptions o;
    o.project = engine::LoadGameProject(errors);
    o.userFolder = data;
    engine::Runtime rt(o);
    engine::InstallPresentation(rt, engine::PresentationMode::Headless);
    const std::string text = FlatLevel(state.range(0));
    for (auto _ : state) {
        errors.clear();
        auto scene = engine::BuildSceneFromText(rt, text, "scenes/flat.json", "Flat", -1, errors);
        if (!scene) {
            state.SkipWithError(errors.empty() ? "the scene did not load" : errors.front().c_str());
            break;
        }
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(BM_LoadFlatLevel)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
