#pragma once
// One runtime on the real engine, on a fresh data folder of its own, with helpers to build small
// scenes from scene-file text or in code and to play fixed frames. Engine and game tests share it;
// the specialised fixtures (physics, screens, the shipped project, a level, the hero) are thin
// layers that add their options, installs and builders on top.
//
//   struct Walkers : testsupport::RuntimeFixture {
//       void Install(engine::Runtime& r) override { engine::InstallPhysics(r); }
//   };
//   TEST_F(Walkers, ...) { ASSERT_TRUE(LoadScene("Test", [](engine::SceneBuilder& b) { ... })); }

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Runtime.hpp"
#include "platform/object/SceneManager.hpp"
#include "platform/scene/SceneFile.hpp"
#include "support/TempDir.hpp"

namespace testsupport {

// The runtime and its folder, usable inside a test as well as under a fixture.
class TestRuntime {
public:
    TestRuntime() = default;
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;
    virtual ~TestRuntime() = default;

    // A runtime on the data folder, with Configure's options and Install's systems.
    void StartRuntime() {
        engine::RuntimeOptions options;
        options.userFolder = dir.Path();
        Configure(options);
        rt = std::make_unique<engine::Runtime>(std::move(options));
        Install(*rt);
    }
    void StopRuntime() { rt.reset(); }
    // A new run of the application on the same data folder.
    void Restart() {
        StopRuntime();
        StartRuntime();
    }

    // Registers a scene built in code under name and loads it.
    [[nodiscard]] bool LoadScene(const std::string& name, std::function<void(engine::SceneBuilder&)> build) {
        rt->scenes().Register(name, std::move(build));
        return rt->scenes().LoadScene(name);
    }
    // A scene file around a list of objects.
    static std::string SceneText(const std::string& objects) {
        return R"({"format": "silkline-scene/1", "objects": [)" + objects + "]}";
    }
    // Builds the objects as a scene file at path would; the errors go to loadErrors.
    std::unique_ptr<engine::Scene> BuildSceneText(const std::string& objects,
                                                  const std::string& path = "scenes/test.json",
                                                  const std::string& name = "Test") {
        loadErrors.clear();
        return engine::BuildSceneFromText(*rt, SceneText(objects), path, name, 0, loadErrors);
    }
    // Builds and starts the objects as the active scene; fails the test on any error.
    void StartSceneText(const std::string& objects) {
        auto scene = BuildSceneText(objects);
        ASSERT_TRUE(scene) << ::testing::PrintToString(loadErrors);
        rt->ReplaceActiveScene(std::move(scene));
    }

    // The component T of the object at path, or nullptr.
    template <class T>
    T* Get(const std::string& path) const {
        engine::GameObject* o = rt->FindObject(path);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }
    // Headless frames of rt->headlessFrameTime.
    void Frames(int n) { rt->Step(n); }

    // The user's data folder.
    TempDir dir;
    std::unique_ptr<engine::Runtime> rt;
    // What the last scene built from text reported.
    std::vector<std::string> loadErrors;

protected:
    virtual void Configure(engine::RuntimeOptions& /*options*/) {}
    virtual void Install(engine::Runtime& /*runtime*/) {}
};

// A fresh runtime for every test, gone before the folder is removed.
class RuntimeFixture : public ::testing::Test, public TestRuntime {
protected:
    void SetUp() override { StartRuntime(); }
    void TearDown() override { StopRuntime(); }
};

}  // namespace testsupport
