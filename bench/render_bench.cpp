// Drawing a level at 1280 x 720 with SDL's software renderer, as a phone without a GPU driver
// would: building the frame's lists from the scene, then rasterising them.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>

#include "platform/physics/PhysicsInstall.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/host/Window.hpp"

namespace {

void BM_DrawLevel(benchmark::State& state, const char* sceneName) {
    std::vector<std::string> errors;
    engine::RuntimeOptions o;
    o.project = engine::LoadGameProject(errors);
    o.userFolder = std::filesystem::temp_directory_path() / "silkline-bench";
    engine::Runtime rt(o);
    engine::InstallPhysics(rt);
    engine::InstallPresentation(rt, engine::PresentationMode::Offscreen);
    if (!rt.scenes().LoadScene(sceneName)) {
        state.SkipWithError("the scene does not load");
        return;
    }
    rt.Step(30);  // past the first frames' set-up
    auto* render = rt.GetSystem<engine::RenderSystem>();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::RenderBackend backend(renderer);
        engine::Letterbox box = engine::ComputeLetterbox(1280, 720, {1280, 720});
        std::size_t items = 0;
        {
            // The first frame rasterises every picture once; the benchmark measures the frames after.
            engine::FrameLists first;
            render->BuildFrame(box, first);
            engine::RenderSystem::DrawFrame(backend, box, first);
        }
        for (auto _ : state) {
            engine::FrameLists frame;
            render->BuildFrame(box, frame);
            engine::RenderSystem::DrawFrame(backend, box, frame);
            SDL_RenderFlush(renderer);
            items = frame.world.items.size() + frame.ui.items.size();
        }
        state.counters["items"] = static_cast<double>(items);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK_CAPTURE(BM_DrawLevel, main_menu, "Main Menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawLevel, level_1, "Level 1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawLevel, level_2, "Level 2")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
