#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../game/GameTestSupport.hpp"
#include "game/GameManager.hpp"
#include "platform/Assets.hpp"
#include "platform/PhysicsInstall.hpp"
#include "platform/Presentation.hpp"
#include "platform/ProjectFile.hpp"
#include "platform/Runtime.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneFile.hpp"
#include "platform/UIGroup.hpp"
#include "platform/UIImage.hpp"
#include "platform/UIText.hpp"
#include "ui/DisplayMenuGame.hpp"
#include "ui/DisplaySelectionLevel.hpp"
#include "ui/ScenesLevelProperty.hpp"
#include "ui/ShowLinkGame.hpp"

namespace silkline {
namespace {

// The shipped scenes on the engine the game runs on: the project file's settings, headless
// presentation, physics and the scene-file loader.
class ShippedScenes : public testing::RuntimeFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        std::vector<std::string> errors;
        auto project = engine::LoadProjectFromAssets(engine::Assets::FindRoot(), errors);
        ASSERT_TRUE(project.has_value()) << (errors.empty() ? "" : errors.front());
        options.project = *project;
    }
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::InstallPresentation(*rt, engine::PresentationMode::Headless);
        engine::InstallPhysics(*rt);
        engine::InstallSceneFiles(*rt);
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
};

TEST_F(ShippedScenes, EverySceneOfTheProjectBuildsWithoutErrors) {
    ASSERT_FALSE(rt->project.scenes.empty());
    EXPECT_EQ(rt->project.scenes.front().name, "Main Menu");
    for (std::size_t i = 0; i < rt->project.scenes.size(); ++i) {
        const auto& entry = rt->project.scenes[i];
        std::vector<std::string> errors;
        auto scene = engine::LoadSceneFile(*rt, entry.file, entry.name, static_cast<int>(i), errors);
        EXPECT_NE(scene, nullptr) << entry.name;
        EXPECT_TRUE(errors.empty()) << entry.name << ":\n" << Joined(errors);
    }
}

TEST_F(ShippedScenes, MainMenuOffersEveryLevelOfTheProjectInBuildOrder) {
    ASSERT_TRUE(rt->scenes().LoadScene("Main Menu")) << Joined([&] {
        std::vector<std::string> lines;
        for (const auto& e : rt->log.Entries()) lines.push_back(e.text);
        return lines;
    }());
    rt->Step(2);

    auto* selection = rt->FindObjectOfType<DisplaySelectionLevel>(true);
    ASSERT_NE(selection, nullptr);
    // Level N is scene N of the build: the level controller takes its number from the scene index.
    ASSERT_EQ(selection->listLevelProperty.size(), rt->project.scenes.size() - 1);
    for (std::size_t k = 1; k < rt->project.scenes.size(); ++k) {
        const ScenesLevelProperty* button = selection->listLevelProperty[k - 1].Get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->nameLevel, rt->project.scenes[k].name);
        EXPECT_FALSE(button->notification.empty()) << button->nameLevel;
        EXPECT_TRUE(button->bGLoadingLevel) << button->nameLevel;
        EXPECT_TRUE(button->imageLevelLock) << button->nameLevel;
        EXPECT_TRUE(button->objShowOneStar && button->objShowTwoStar && button->objShowThreeStar);
    }
    EXPECT_EQ(GameManager::instance->GetNumberLevelProperty(),
              static_cast<std::int32_t>(rt->project.scenes.size() - 1));
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuGame);

    auto* menu = rt->FindObjectOfType<DisplayMenuGame>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->textGold && menu->imageButtonSoundBG && menu->imageButtonSoundFX);
    EXPECT_EQ(menu->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(selection->canvasGroup->alpha, 0.0f);
    EXPECT_EQ(menu->textGold->text, "10");

    // No public page yet: the link button is there but switched off, with no address.
    auto* link = rt->FindObjectOfType<ShowLinkGame>(true);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->linkGame.empty());
    EXPECT_FALSE(link->Object().ActiveSelf());
}

}  // namespace
}  // namespace silkline
