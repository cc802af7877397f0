// The example of the level designers' guide loads, as written, with the game's own pictures.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"
#include "support/GuideFiles.hpp"
#include "support/TempDir.hpp"

using namespace engine;

namespace {

using testsupport::GuideFiles;

// Takes the files quoted in the guide, writes them under a temporary asset root and loads the
// example scene from there, so the guide's own text is what gets tested. The project comes from
// the real assets, because the scene relies on its layers, and a headless Runtime then holds the
// scene while the two coins are compared.
TEST(SceneFormatGuide, TheCompleteExampleLoads) {
    const std::filesystem::path realAssets = SILKLINE_SOURCE_ASSETS;
    auto files = GuideFiles(realAssets.parent_path() / "docs" / "scene-format.md");
    ASSERT_TRUE(files.contains("scenes/example.json"));
    ASSERT_TRUE(files.contains("templates/coin.json"));

    testsupport::TempDir assets;
    testsupport::TempDir data;
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        // The temporary stream closes at the end of the statement, so each file is complete on
        // disk before the scene loader opens it.
        std::ofstream(assets.Path() / path) << text;
    }
    // The guide supplies only text, so the pictures its files refer to are reached through a link
    // to the real sprites folder.
    std::filesystem::create_directory_symlink(realAssets / "sprites", assets.Path() / "sprites");

    std::vector<std::string> errors;
    auto project = LoadProjectFromAssets(realAssets, errors);
    ASSERT_TRUE(project) << ::testing::PrintToString(errors);
    RuntimeOptions o;
    o.project = *project;
    o.userFolder = data.Path();
    o.assetRoot = assets.Path();
    Runtime rt(o);
    InstallPresentation(rt, PresentationMode::Headless);

    auto scene = LoadSceneFile(rt, "scenes/example.json", "Example", -1, errors);
    ASSERT_TRUE(scene) << ::testing::PrintToString(errors);
    rt.ReplaceActiveScene(std::move(scene));
    rt.Step(2);

    GameObject* a = rt.FindObject("/Level/Coin A");
    GameObject* b = rt.FindObject("/Level/Coin B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->layer, rt.project.LayerIndex("Items"));
    EXPECT_EQ(b->transform.LocalScale(), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_TRUE(a->FindChild("Shine")->ActiveSelf());
    EXPECT_FALSE(b->FindChild("Shine")->ActiveSelf());
    EXPECT_EQ(a->Components().size(), 2u);
    EXPECT_EQ(b->Components().size(), 2u);  // the collider merged, not added
    ASSERT_NE(b->GetComponent<CircleCollider>(), nullptr);
    EXPECT_FLOAT_EQ(b->GetComponent<CircleCollider>()->radius, 0.5f);
    EXPECT_TRUE(b->GetComponent<CircleCollider>()->trigger);
    // Coin A at 0.4 beside Coin B at 0.5 shows that a value changed on one coin does not leak into
    // the other.
    EXPECT_FLOAT_EQ(a->GetComponent<CircleCollider>()->radius, 0.4f);
    EXPECT_NE(rt.FindObject("/Main Camera"), nullptr);
}

}  // namespace
