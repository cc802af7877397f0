// The level selection of the shipped menu makes its buttons from the project's scene list: a level
// listed in the project is on the menu, numbered, placed, locked and playable, with nothing else
// to write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "../game/ShippedGameFixture.hpp"
#include "game/GameManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIRect.hpp"
#include "platform/ui/UIText.hpp"
#include "ui/DisplayMenuGame.hpp"
#include "ui/DisplaySelectionLevel.hpp"
#include "ui/ScenesLevelProperty.hpp"

namespace silkline {
namespace {

using ShippedMenu = testing::ShippedGameFixture;

TEST_F(ShippedMenu, ALevelListedInTheProjectGetsItsOwnButtonAndPlays) {
    // The new level is the second level's file under a third name, as a designer's first copy is,
    // in a project that ships the first two levels only.
    rt->project.scenes.resize(3);
    rt->project.scenes.push_back({"Level 3", "scenes/level_2.json"});
    ASSERT_TRUE(rt->scenes().LoadScene("Main Menu"));
    rt->Step(2);

    auto* selection = rt->FindObjectOfType<DisplaySelectionLevel>(true);
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->listLevelProperty.size(), 3u);
    const float xs[] = {-240, 0, 240};
    for (std::size_t k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const std::string number = std::to_string(k);
        engine::GameObject* object =
            rt->FindObject("/Canvas/Menu/DisplaySelectionLevel/Levels/Level" + number);
        ASSERT_NE(object, nullptr);
        const ScenesLevelProperty* button = selection->listLevelProperty[k - 1].Get();
        EXPECT_EQ(button, object->GetComponent<ScenesLevelProperty>());
        EXPECT_EQ(button->nameLevel, "Level " + number);
        EXPECT_EQ(object->FindChild("Number")->GetComponent<engine::UIText>()->text, number);
        EXPECT_EQ(object->GetComponent<engine::UIRect>()->position, (engine::Vec2{xs[k - 1], -20}));
        // Each copy's pictures are its own, not the template's or a neighbour's.
        EXPECT_EQ(&button->imageLevelLock->Object(), object->FindChild("Lock"));
        EXPECT_EQ(button->objShowTwoStar.Get(), object->FindChild("TwoStar"));
    }
    // The hints come from the menu's list by level name, the copy's too: it took the third name.
    EXPECT_NE(selection->listLevelProperty[0]->notification.find("Meadow:"), std::string::npos);
    EXPECT_NE(selection->listLevelProperty[1]->notification.find("Canopy:"), std::string::npos);
    EXPECT_NE(selection->listLevelProperty[2]->notification.find("Quarry"), std::string::npos);

    GameManager& gm = *GameManager::instance;
    ASSERT_EQ(gm.GetNumberLevelProperty(), 3);
    EXPECT_EQ(gm.GetLevelProperty(3)->nameLevel, "Level 3");
    rt->FindObjectOfType<DisplayMenuGame>(true)->EventButtonPlayGame();
    ScenesLevelProperty& third = *selection->listLevelProperty[2].Get();
    EXPECT_TRUE(third.isLockLevel);
    EXPECT_TRUE(third.imageLevelLock->Enabled());

    // Opened, its button takes the player into the level, which knows itself as level 3.
    gm.UnlockNewLevelProperty(3);
    selection->UpdateProperyAllLevel();
    ASSERT_FALSE(third.isLockLevel);
    third.LoadingLevel();
    for (int frame = 0; frame < 600 && rt->scenes().ActiveSceneName() != "Level 3"; ++frame) rt->Step();
    ASSERT_EQ(rt->scenes().ActiveSceneName(), "Level 3");
    rt->Step(2);
    EXPECT_EQ(gm.indexLevelLoadScene, 3);
    EXPECT_NE(GameLevelManager::instance.Get(), nullptr);
}

TEST_F(ShippedMenu, AHintForASceneThatIsNoLevelIsNamedInTheLog) {
    // Level 2 taken out of the project: its button goes, and its hint in the menu is left over.
    auto& scenes = rt->project.scenes;
    const auto second =
        std::find_if(scenes.begin(), scenes.end(), [](const auto& s) { return s.name == "Level 2"; });
    ASSERT_NE(second, scenes.end());
    scenes.erase(second);
    ASSERT_TRUE(rt->scenes().LoadScene("Main Menu"));
    rt->Step();
    EXPECT_EQ(rt->FindObjectOfType<DisplaySelectionLevel>(true)->listLevelProperty.size(), scenes.size() - 1);
    EXPECT_TRUE(
        rt->log.Contains("DisplaySelectionLevel on /Canvas/Menu/DisplaySelectionLevel: listNotificationLevel "
                         "names \"Level 2\", "
                         "which is no level of the project"));
    int hintLines = 0;
    for (const auto& e : rt->log.Entries())
        hintLines += e.text.find("listNotificationLevel") != std::string::npos;
    EXPECT_EQ(hintLines, 1);
}

TEST(LevelButtonPlaces, RowsOfFiveCentredWithTheShortRowCentredOnItsOwn) {
    struct Case {
        std::size_t k;
        std::size_t count;
        engine::Vec2 place;
    };
    const Case cases[] = {
        {1, 1, {0, -20}},    {1, 2, {-120, -20}}, {2, 2, {120, -20}},    {2, 3, {0, -20}},
        {1, 5, {-480, -20}}, {5, 5, {480, -20}},  {1, 6, {-480, 95}},    {5, 6, {480, 95}},
        {6, 6, {0, -135}},   {8, 8, {240, -135}}, {10, 10, {480, -135}}, {11, 11, {0, -250}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplaySelectionLevel::PlaceOfLevelButton(c.k, c.count), c.place)
            << c.k << " of " << c.count;
    }
}

}  // namespace
}  // namespace silkline
