// One physics step plus one frame of each shipped level, headless: every component's hooks, the
// Box2D world, contacts, routines, animators and visibility, but no drawing. The level is brought
// to play first (its intro has ended and the hero stands at the start); the hero then keeps
// running right, so the steps include the contacts and feelers of a moving hero.
//
// Reported: time per step and the speed-up over real time (simulated seconds per wall second).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameManager.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/SceneFile.hpp"

namespace {

std::unique_ptr<engine::Runtime> StartLevel(const std::string& scene, std::string& error) {
    std::vector<std::string> errors;
    auto project = engine::LoadProjectFromAssets(engine::Assets::FindRoot(), errors);
    if (!project) {
        error = errors.empty() ? "no project file" : errors.front();
        return nullptr;
    }
    engine::RuntimeOptions options;
    options.project = *project;
    options.userFolder = std::filesystem::temp_directory_path() / "silkline-level-bench";
    auto rt = std::make_unique<engine::Runtime>(std::move(options));
    engine::InstallPhysics(*rt);
    engine::InstallPresentation(*rt, engine::PresentationMode::Headless);
    engine::InstallSceneFiles(*rt);
    if (!rt->scenes().LoadScene(scene)) {
        error = "the scene " + scene + " does not load";
        return nullptr;
    }
    const float step = rt->project.physicsStep;
    for (int i = 0; i < 1000 && silkline::GameManager::gameStatus != silkline::GameStatus::Playing; ++i) {
        rt->Frame(step);
    }
    if (silkline::GameManager::gameStatus != silkline::GameStatus::Playing) {
        error = "the level never reached play";
        return nullptr;
    }
    // Hold a finger down and drag right: the hero runs from here on.
    engine::InjectPointer(*rt, {engine::PointerPhase::Down, 1, {300, 300}});
    rt->Frame(step);
    engine::InjectPointer(*rt, {engine::PointerPhase::Move, 1, {900, 300}});
    rt->Frame(step);
    return rt;
}

void LevelStep(benchmark::State& state, const std::string& scene) {
    std::string error;
    auto rt = StartLevel(scene, error);
    if (!rt) {
        state.SkipWithError(error.c_str());
        return;
    }
    const float step = rt->project.physicsStep;
    for (auto _ : state) {
        // A frame exactly one physics step long runs exactly one step.
        rt->Frame(step);
    }
    state.counters["components"] = static_cast<double>(rt->AllComponents().size());
    // Simulated seconds per wall-clock second.
    state.counters["speedup"] = benchmark::Counter(step, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK_CAPTURE(LevelStep, level_1, std::string("Level 1"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LevelStep, level_2, std::string("Level 2"))->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
