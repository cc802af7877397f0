/*
 * Runs the shipped project's scenes and checks that their content agrees with itself. The
 * project's scene list is the yardstick: scene 0 is the main menu and scene N is level N, so the
 * menu's buttons and GameManager's level records must match it in number, and the buttons in name
 * and order. Apart from the build check, the tests load a scene, step it so its objects can set
 * themselves up, and then find components by type or path. The level test also casts rays against
 * the floor, which needs that level to be the active scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../game/ShippedGameFixture.hpp"
#include "game/GameManager.hpp"
#include "level/CheckPointSaveLoadData.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/object/Scene.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"
#include "ui/DisplayMenuGame.hpp"
#include "ui/DisplaySelectionLevel.hpp"
#include "ui/ScenesLevelProperty.hpp"
#include "ui/ShowLinkGame.hpp"

namespace silkline {
namespace {

using testing::Joined;

// The shipped scenes on the engine the game runs on.
using ShippedScenes = testing::ShippedGameFixture;

TEST_F(ShippedScenes, EverySceneOfTheProjectBuildsWithoutErrors) {
    ASSERT_FALSE(rt->project.scenes.empty());
    EXPECT_EQ(rt->project.scenes.front().name, "Main Menu");
    for (std::size_t i = 0; i < rt->project.scenes.size(); ++i) {
        const auto& entry = rt->project.scenes[i];
        std::vector<std::string> errors;
        // The scene is built but not made active, so this covers the file's content and not how it
        // plays. Its place in the list is passed as the scene index.
        auto scene = engine::LoadSceneFile(*rt, entry.file, entry.name, static_cast<int>(i), errors);
        EXPECT_NE(scene, nullptr) << entry.name;
        EXPECT_TRUE(errors.empty()) << entry.name << ":\n" << Joined(errors);
    }
}

TEST_F(ShippedScenes, MainMenuOffersEveryLevelOfTheProjectInBuildOrder) {
    // The log is gathered only when the load fails, because the streamed part of a gtest assertion
    // is not evaluated on success.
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
    // Starts at 1 to skip the menu, and the list counts from zero: the button at index 0 belongs
    // to scene 1, the one at index 1 to scene 2.
    for (std::size_t k = 1; k < rt->project.scenes.size(); ++k) {
        const ScenesLevelProperty* button = selection->listLevelProperty[k - 1].Get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->nameLevel, rt->project.scenes[k].name);
        EXPECT_FALSE(button->notification.empty()) << button->nameLevel;
        EXPECT_TRUE(button->bGLoadingLevel) << button->nameLevel;
        EXPECT_TRUE(button->imageLevelLock) << button->nameLevel;
        EXPECT_TRUE(button->objShowOneStar && button->objShowTwoStar && button->objShowThreeStar);
    }
    // The records in GameManager are a second list beside the buttons, so their number is checked
    // separately.
    EXPECT_EQ(GameManager::instance->GetNumberLevelProperty(),
              static_cast<std::int32_t>(rt->project.scenes.size() - 1));
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuGame);

    auto* menu = rt->FindObjectOfType<DisplayMenuGame>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->textGold && menu->imageButtonSoundBG && menu->imageButtonSoundFX);
    // Both screens exist in the scene at once; alpha tells which one is showing.
    EXPECT_EQ(menu->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(selection->canvasGroup->alpha, 0.0f);
    // A game without saved progress starts with 10 gold, so this also depends on the test starting
    // from fresh data.
    EXPECT_EQ(menu->textGold->text, "10");

    // No public page yet: the link button is there but switched off, with no address.
    auto* link = rt->FindObjectOfType<ShowLinkGame>(true);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->linkGame.empty());
    EXPECT_FALSE(link->Object().ActiveSelf());
}

// Gold is the witness here: 10 at the start plus 40 gives 50, which must survive the question and
// the No button and fall back to 10 after Yes.
TEST_F(ShippedScenes, TheMenusEraseButtonAsksFirstAndOnlyYesErases) {
    ASSERT_TRUE(rt->scenes().LoadScene("Main Menu"));
    rt->Step(2);
    GameManager& gm = *GameManager::instance;
    gm.PlusGold(40);
    // Saving first gives CheckGameContainData something to find, so that kept and erased progress
    // can be told apart.
    gm.SaveData();
    auto button = [&](const std::string& path) {
        return rt->FindObject(path)->GetComponent<engine::UIButton>();
    };
    auto asking = [&] {
        // Any alpha above zero counts as asking, so a panel that is still partly visible after an
        // answer would fail the checks.
        return rt->FindObject("/Canvas/Menu/ConfirmReset")->GetComponent<engine::UIGroup>()->alpha > 0;
    };
    ASSERT_FALSE(asking());

    // Click does its work within the call, so the results are read without stepping a frame.
    ASSERT_TRUE(button("/Canvas/Menu/DisplayMenuGame/ButtonResetData")->Click());
    EXPECT_TRUE(asking());
    EXPECT_EQ(gm.GetGold(), 50);  // nothing erased by the question
    ASSERT_TRUE(button("/Canvas/Menu/ConfirmReset/Panel/ButtonNo")->Click());
    EXPECT_FALSE(asking());
    EXPECT_TRUE(gm.CheckGameContainData());

    ASSERT_TRUE(button("/Canvas/Menu/DisplayMenuGame/ButtonResetData")->Click());
    ASSERT_TRUE(button("/Canvas/Menu/ConfirmReset/Panel/ButtonYes")->Click());
    EXPECT_FALSE(asking());
    EXPECT_FALSE(gm.CheckGameContainData());
    EXPECT_EQ(gm.GetGold(), 10);
    // The shown gold has to follow the erased record at once, with no reload of the menu.
    EXPECT_EQ(rt->FindObjectOfType<DisplayMenuGame>(true)->textGold->text, "10");
}

// What a player meets in every shipped level, read off the level as the engine runs it.
TEST_F(ShippedScenes, EveryLevelHasItsCheckpointsRewardsAndAFirstStretchToLearnOn) {
    struct Case {
        const char* scene;
        float openFloor;  // units of flat, open floor to the right of the start
    };
    // The levels are listed by hand and not read from the project, so a new level needs a row here
    // to be covered.
    for (const Case& c : {Case{"Level 1", 10.0f}, Case{"Level 2", 10.0f}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(rt->scenes().LoadScene(c.scene));
        rt->Step();
        // Fetched again for each scene, since the manager belongs to the level just loaded.
        auto* level = GameLevelManager::instance.Get();
        ASSERT_NE(level, nullptr);

        int starts = 0;
        int saves = 0;
        int finishes = 0;
        float startX = 0;
        float startY = 0;
        float finishX = 0;
        // Counts the checkpoints by kind and remembers where the start and the finish stand, for
        // the checks below.
        for (auto* cp : level->Object().GetComponentsInChildren<CheckPointSaveLoadData>(true)) {
            const auto p = cp->Object().transform.Position();
            switch (cp->attributeChecPoint) {
                case CheckPointSaveLoadData::AttributeChecPoint::Start:
                    ++starts;
                    startX = p.x;
                    startY = p.y;
                    break;
                case CheckPointSaveLoadData::AttributeChecPoint::Save:
                    ++saves;
                    break;
                case CheckPointSaveLoadData::AttributeChecPoint::Finish:
                    ++finishes;
                    finishX = p.x;
                    break;
            }
        }
        // The remembered positions mean something only if there is exactly one start and one
        // finish; with none they would stay 0.
        EXPECT_EQ(starts, 1);
        EXPECT_GE(saves, 1);
        EXPECT_EQ(finishes, 1);
        EXPECT_GT(finishX, startX);
        // Restart points in play order, all between the start and the finish.
        ASSERT_EQ(level->listCheckPoint.size(), static_cast<std::size_t>(1 + saves));
        // The list holds the start and the saves but not the finish, so one start and two saves
        // make three entries.
        for (const auto& cp : level->listCheckPoint) {
            ASSERT_TRUE(cp);
            EXPECT_LT(cp->Object().transform.Position().x, finishX);
        }

        // More points earn more stars, and more stars more gold.
        EXPECT_GT(level->pointOneStar, 0);
        // The limits must rise strictly. With equal limits, no score could fall between one star
        // and two.
        EXPECT_GT(level->pointTwoStar, level->pointOneStar);
        EXPECT_GT(level->coinRewardOneStar, 0);
        EXPECT_GT(level->coinRewardTwoStar, level->coinRewardOneStar);
        EXPECT_GT(level->coinRewardThreeStar, level->coinRewardTwoStar);

        // Flat floor under the whole first stretch, and nothing in the way at the hero's height.
        const int floor = 1 << rt->project.LayerIndex("Floor");
        // The mask has a single bit set for the Floor layer; an index of 3, for example, gives 8.
        // Colliders on other layers do not stop the ray. The hit below the start gives the height
        // that the rest of the stretch is measured against.
        const auto below = engine::Physics2D::Raycast({startX, startY}, {0, -1}, 10, floor);
        ASSERT_TRUE(below);
        const float ground = below.point.y;
        // A start at x 0 with 10 units of open floor gives 21 rays, at 0, 0.5 and so on up to 10,
        // both ends included.
        for (float x = startX; x <= startX + c.openFloor; x += 0.5f) {
            // The ray begins 3 units above the floor and ends 7 below it. A raised block is hit
            // too high, a pit is hit too low or not at all, and either one fails.
            const auto hit = engine::Physics2D::Raycast({x, ground + 3}, {0, -1}, 10, floor);
            ASSERT_TRUE(hit) << "no floor at x = " << x;
            EXPECT_NEAR(hit.point.y, ground, 1e-3) << "x = " << x;
        }
        // Level lines at three heights catch what the downward rays can miss, such as a thin post
        // standing between two of them.
        for (float h : {0.2f, 0.8f, 1.5f}) {
            EXPECT_FALSE(
                engine::Physics2D::Linecast({startX, ground + h}, {startX + c.openFloor, ground + h}, floor))
                << "something blocks the first stretch at height " << h;
        }
    }
}

}  // namespace
}  // namespace silkline
