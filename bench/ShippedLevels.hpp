#pragma once
// The shipped levels as the benchmarks play them: the project's scenes that hold a level
// controller, each started on a fresh runtime and brought to play the way a player would.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/GameManager.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"

namespace bench {

// The game's real frame: 60 frames a second over 50 physics steps a second.
constexpr float kFrame = 1.0f / 60.0f;
// The intro has ended by then in every shipped level; the committed scripts press at 2.1 s.
constexpr float kIntroSeconds = 3.0f;

inline std::vector<std::string> ShippedLevels() {
    std::vector<std::string> levels;
    std::vector<std::string> errors;
    const std::filesystem::path root = engine::Assets::FindRoot();
    auto project = engine::LoadProjectFromAssets(root, errors);
    if (!project) return levels;
    for (const auto& scene : project->scenes) {
        std::ifstream in(root / scene.file);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (text.find("\"GameLevelManager\"") != std::string::npos) levels.push_back(scene.name);
    }
    return levels;
}

// A benchmark name from a scene name: "Level 1" -> "level_1".
inline std::string NameOf(const std::string& scene) {
    std::string out;
    for (char c : scene)
        out += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A runtime with the scene loaded (nothing played yet); null with the reason in error.
inline std::unique_ptr<engine::Runtime> LoadLevel(const std::string& scene, engine::PresentationMode mode,
                                                  std::string& error) {
    std::vector<std::string> errors;
    auto project = engine::LoadProjectFromAssets(engine::Assets::FindRoot(), errors);
    if (!project) {
        error = errors.empty() ? "no project file" : errors.front();
        return nullptr;
    }
    engine::RuntimeOptions options;
    options.project = *project;
    options.userFolder = std::filesystem::temp_directory_path() / "silkline-bench";
    auto rt = std::make_unique<engine::Runtime>(std::move(options));
    engine::InstallPhysics(*rt);
    engine::InstallPresentation(*rt, mode);
    engine::InstallSceneFiles(*rt);
    if (!rt->scenes().LoadScene(scene)) {
        error = "the scene " + scene + " does not load";
        return nullptr;
    }
    return rt;
}

// Holds a finger down and drags right: the hero runs from here on (until something stops it).
inline void HoldRunRight(engine::Runtime& rt) {
    engine::InjectPointer(rt, {engine::PointerPhase::Down, 1, {300, 300}});
    rt.Frame(kFrame);
    engine::InjectPointer(rt, {engine::PointerPhase::Move, 1, {900, 300}});
    rt.Frame(kFrame);
}

// Plays the intro at the real frame rate; false when the level is not in play after it.
inline bool PlayIntro(engine::Runtime& rt) {
    for (float t = 0; t < kIntroSeconds; t += kFrame) rt.Frame(kFrame);
    return silkline::GameManager::gameStatus == silkline::GameStatus::Playing;
}

}  // namespace bench
