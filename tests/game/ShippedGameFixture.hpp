#pragma once
// The game's own project on the engine it runs on: the project file's settings, headless
// presentation, physics and the scene-file loader, on a fresh user folder per test.

#include <string>
#include <vector>

#include "GameTestSupport.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"

namespace silkline::testing {

// Error lines one per line, for failure messages.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

class ShippedGameFixture : public RuntimeFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        std::vector<std::string> errors;
        auto project = engine::LoadProjectFromAssets(engine::Assets::FindRoot(), errors);
        ASSERT_TRUE(project.has_value()) << (errors.empty() ? "" : errors.front());
        options.project = *project;
    }
    void Install(engine::Runtime& r) override {
        engine::InstallPresentation(r, engine::PresentationMode::Headless);
        engine::InstallPhysics(r);
        engine::InstallSceneFiles(r);
    }
};

}  // namespace silkline::testing
