// Drawing a level during play at 1280 x 720 with SDL's software renderer, as a phone without a
// GPU driver would: building the frame's lists from the scene (culling, sorting, UI layout), then
// rasterising them. Each shipped level is brought to play (its intro over) with the hero running
// right; between two measured drawings the game plays one real frame (1/60 s), not measured.
// The main menu is drawn as it stands after half a second.
//
// Reported per scene: the mean drawing time (Google Benchmark's own column) and, over every
// frame drawn, the median, the 90th percentile and the slowest, in milliseconds.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ShippedLevels.hpp"
#include "platform/host/Window.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/RenderSystem.hpp"

namespace {

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

void DrawScene(benchmark::State& state, const std::string& scene, bool play) {
    std::string error;
    auto rt = bench::LoadLevel(scene, engine::PresentationMode::Offscreen, error);
    if (!rt) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (play) {
        if (!bench::PlayIntro(*rt)) {
            state.SkipWithError("the level is not in play after its intro");
            return;
        }
        bench::HoldRunRight(*rt);
    } else {
        for (int i = 0; i < 30; ++i) rt->Frame(bench::kFrame);
    }
    auto* render = rt->GetSystem<engine::RenderSystem>();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<double> ms;
    std::size_t items = 0;
    {
        engine::RenderBackend backend(renderer);
        const engine::Letterbox box = engine::ComputeLetterbox(1280, 720, {1280, 720});
        {
            // The first frame rasterises the pictures in view once; the frames after reuse them.
            engine::FrameLists first;
            render->BuildFrame(box, first);
            engine::RenderSystem::DrawFrame(backend, box, first);
        }
        for (auto _ : state) {
            if (play) rt->Frame(bench::kFrame);
            const auto start = std::chrono::steady_clock::now();
            engine::FrameLists frame;
            render->BuildFrame(box, frame);
            engine::RenderSystem::DrawFrame(backend, box, frame);
            SDL_RenderFlush(renderer);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            ms.push_back(took.count() * 1000.0);
            items = frame.world.items.size() + frame.ui.items.size();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    state.counters["items"] = static_cast<double>(items);
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p90_ms"] = Percentile(ms, 0.9);
    state.counters["max_ms"] = Percentile(ms, 1.0);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Five seconds of play per level: the hero runs across what the first screens hold.
    benchmark::RegisterBenchmark("DrawPlay/main_menu", DrawScene, std::string("Main Menu"), false)
        ->UseManualTime()
        ->Iterations(100)
        ->Unit(benchmark::kMillisecond);
    for (const std::string& scene : bench::ShippedLevels()) {
        benchmark::RegisterBenchmark(("DrawPlay/" + bench::NameOf(scene)).c_str(), DrawScene, scene, true)
            ->UseManualTime()
            ->Iterations(300)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
