/*
 * Gives scene-file tests components with plain, enum, handle, template, asset and list fields, and
 * a runtime that reads its assets from a folder the test fills. Starting the runtime runs
 * Configure and then Install, so the asset root, scene list and picture loader are set before the
 * test body. A test then writes its files and builds or starts its objects, and reads what went
 * wrong from errors.
 */
#pragma once
// Components and an assets folder for the scene-file tests: every kind of field a level sets.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Runtime.hpp"
#include "platform/scene/AssetRef.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/scene/TemplateRef.hpp"
#include "support/RuntimeFixture.hpp"

namespace scenefixtures {

enum class FixtureMode { Save, Dynamic, Off };

// A picture stand-in: the text of the file.
struct FixturePicture {
    std::string text;
};

class FixtureWalker final : public engine::Component {
public:
    float speedMove = 1;
    int Hp = 10;
    int hpCurrent = 0;
    bool isBoss = false;
    std::string title;
    engine::Vec2 size{1, 1};
    engine::Vec3 offset{};
    engine::Color color{1, 1, 1, 1};
    FixtureMode mode = FixtureMode::Save;
    engine::Handle<engine::GameObject> tfLimitLeft;
    engine::Handle<FixtureWalker> partner;
    engine::TemplateRef objBullet;
    engine::AssetRef<FixturePicture> sprite;
    std::vector<engine::Handle<engine::GameObject>> listPoints;
    std::vector<float> listSpeeds;
    int created = 0;

    void LossHp(int damage) { hpCurrent -= damage; }
    void Reset() { hpCurrent = Hp; }

protected:
    void OnCreate() override {
        ++created;
        // Overwrites whatever hpCurrent held, so Hp has to be set before this runs.
        hpCurrent = Hp;
    }
};

class FixtureShield final : public engine::Component {
public:
    float timeEffect = 3;
    engine::Handle<FixtureWalker> owner;
    engine::Handle<engine::GameObject> tfTip;
};

// The shared runtime on an assets folder of one test: write files into it, then load scenes and
// templates from it.
struct SceneTest : testsupport::RuntimeFixture {
    testsupport::TempDir assets;
    // Another name for the base's loadErrors, which each build from text clears first.
    std::vector<std::string>& errors = loadErrors;

    void Configure(engine::RuntimeOptions& o) override {
        o.assetRoot = assets.Path();
        // Only registers names and paths; a test must write the file before loading its scene.
        o.project.scenes = {{"Test", "scenes/test.json"}, {"Broken", "scenes/broken.json"}};
    }
    void Install(engine::Runtime& r) override {
        r.assets().SetLoader(typeid(FixturePicture),
                             [](const std::filesystem::path& file, std::string&) -> std::shared_ptr<void> {
                                 std::ifstream in(file);
                                 auto p = std::make_shared<FixturePicture>();
                                 // Takes the first line only; an unreadable file gives a picture
                                 // with empty text, not a null one.
                                 std::getline(in, p->text);
                                 return p;
                             });
    }

    void Write(const std::string& path, const std::string& text) const {
        auto file = assets.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk when
        // Write returns.
        std::ofstream(file) << text;
    }
    std::unique_ptr<engine::Scene> Build(const std::string& objects) { return BuildSceneText(objects); }
    void Start(const std::string& objects) { StartSceneText(objects); }
};

}  // namespace scenefixtures
