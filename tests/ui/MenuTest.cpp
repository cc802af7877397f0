/*
 * Drives the menu's screens and buttons on a small scene built in code and checks what their
 * handlers do to the display, the sounds, the progress and the game status. RegisterMenu stores a
 * builder under the scene's name; OpenMenu loads it and steps one frame, by which time the level
 * buttons have been registered with GameManager. The tests then call the handlers directly and
 * read the results from the UI components and the shared GameManager and SoundManager instances.
 * Since the builder runs during the load, options such as withButtonToCopy must be set before
 * OpenMenu.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../game/GameTestSupport.hpp"
#include "game/GameManager.hpp"
#include "game/LoadingScenesLevel.hpp"
#include "game/SoundManager.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/host/WebOpener.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"
#include "ui/DisplayMenuGame.hpp"
#include "ui/DisplaySelectionLevel.hpp"
#include "ui/MenuGameManager.hpp"
#include "ui/ScenesLevelProperty.hpp"
#include "ui/ShowLinkGame.hpp"

namespace silkline {
namespace {

using engine::GameObject;

// The menu scene as the shipped one is put together, built in code with as many
// level buttons as a test asks for, so each test reads its own small fixture.
class Menu : public testing::RuntimeFixture {
protected:
    // The base class goes first, because the presentation is installed into the runtime that it
    // prepares.
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::InstallPresentation(*rt, engine::PresentationMode::Headless);
    }

    void RegisterMenu(int levels) {
        // The builder runs again on every load of the scene, so returning to the menu makes new
        // objects with the same number of levels. It reads the fixture through this, which must
        // still exist at that point.
        rt->scenes().Register("Main Menu", [this, levels](engine::SceneBuilder& b) {
            GameObject* keeper = b.Create("GameManager");
            keeper->AddComponent<GameManager>();
            keeper->AddComponent<LoadingScenesLevel>();
            b.Create("SoundManager")->AddComponent<SoundManager>();
            GameObject* root = b.Create("Menu");
            root->AddComponent<MenuGameManager>();

            GameObject* main = b.Create("DisplayMenuGame", root);
            // Shown and Hidden read this group, so both screens need one on the same object as
            // their component.
            main->AddComponent<engine::UIGroup>();
            auto* display = main->AddComponent<DisplayMenuGame>();
            display->textGold = b.Create("Gold", main)->AddComponent<engine::UIText>();
            display->imageButtonSoundBG = b.Create("SoundBG", main)->AddComponent<engine::UIImage>();
            display->imageButtonSoundFX = b.Create("SoundFX", main)->AddComponent<engine::UIImage>();
            // The sprites carry a path and no loaded asset. The tests tell on from off by
            // comparing these paths, so the four must differ.
            display->spriteOnSoundBG.path = "music-on";
            display->spriteOffSoundBG.path = "music-off";
            display->spriteOnSoundFX.path = "fx-on";
            display->spriteOffSoundFX.path = "fx-off";
            display->aCMenu = Clip("music/menu.wav");
            auto* link = b.Create("Link", main)->AddComponent<ShowLinkGame>();
            (void)link;

            GameObject* selection = b.Create("DisplaySelectionLevel", root);
            selection->AddComponent<engine::UIGroup>();
            auto* select = selection->AddComponent<DisplaySelectionLevel>();
            select->aCSelectionMap = Clip("music/loading.wav");
            GameObject* contain = b.Create("Levels", selection);
            // The level buttons are created under this object, and a test counts its children to
            // see whether any were added.
            select->objContainAllLevel = contain;
            // The button to copy is made as a template and not under Levels, so it does not count
            // as a level button itself.
            if (withButtonToCopy) {
                GameObject* copied = b.GetRuntime().CreateTemplate("LevelButton");
                copied->AddComponent<ScenesLevelProperty>();
                select->objLevelButton.object = copied;
            }
            // Levels are numbered from 1. The name is also the name of the scene the button loads,
            // so a test that follows a button through must register a scene called, for example,
            // Level 1.
            for (int k = 1; k <= levels; ++k) {
                GameObject* button = b.Create("Level " + std::to_string(k), contain);
                auto* level = button->AddComponent<ScenesLevelProperty>();
                level->nameLevel = "Level " + std::to_string(k);
                level->notification = "Hint " + std::to_string(k);
                level->aCButtonLevel = Clip("sounds/click.wav");
                level->imageLevelLock = b.Create("Lock", button)->AddComponent<engine::UIImage>();
                level->objShowOneStar = b.Create("OneStar", button);
                level->objShowTwoStar = b.Create("TwoStar", button);
                level->objShowThreeStar = b.Create("ThreeStar", button);
            }
        });
    }

    // Offers the selection screen a button it could copy. Off by default; set it before OpenMenu,
    // as the builder reads it while the scene is loading.
    bool withButtonToCopy = false;

    // Fills in both the loaded clip and its path, because the tests recognise sounds and music by
    // path. A clip that cannot be loaded fails the test with the loader's message.
    engine::AssetRef<engine::AudioClip> Clip(const std::string& path) {
        std::string error;
        engine::AssetRef<engine::AudioClip> ref;
        ref.path = path;
        ref.asset = rt->assets().Load<engine::AudioClip>(path, error);
        EXPECT_TRUE(ref.asset) << error;
        return ref;
    }

    // The one frame after the load lets the menu's objects start; the tests expect the screens,
    // the gold and the level list to be ready on return.
    void OpenMenu(int levels = 3) {
        RegisterMenu(levels);
        ASSERT_TRUE(rt->scenes().LoadScene("Main Menu"));
        rt->Step();
    }

    // These helpers search anew on each call, because loading the menu again replaces its objects.
    // A reference kept from before such a load must not be used after it.
    DisplayMenuGame& MainScreen() { return *rt->FindObjectOfType<DisplayMenuGame>(true); }
    DisplaySelectionLevel& Selection() { return *rt->FindObjectOfType<DisplaySelectionLevel>(true); }
    // Takes the level number, which counts from 1: Button(1) is entry 0 of the list. A number
    // outside the list throws from at().
    ScenesLevelProperty& Button(int level) { return *Selection().listLevelProperty.at(level - 1).Get(); }
    // Visible, usable and catching touches must all hold. A group at alpha 0.5, or one that is
    // visible but not interactable, is neither Shown nor Hidden.
    static bool Shown(const engine::Component& screen) {
        const auto* group = screen.Object().GetComponent<engine::UIGroup>();
        return group->alpha == 1.0f && group->interactable && group->blocksTouches;
    }
    static bool Hidden(const engine::Component& screen) {
        const auto* group = screen.Object().GetComponent<engine::UIGroup>();
        return group->alpha == 0.0f && !group->interactable && !group->blocksTouches;
    }
    // Which of the three star pictures are active: "1", "2", "3" or "".
    static std::string StarsShown(const ScenesLevelProperty& button) {
        // The pictures are joined in order, so "123" means all three are active. A two-star result
        // reads "2" and not "12", since each result has a picture of its own.
        std::string shown;
        if (button.objShowOneStar->ActiveSelf()) shown += "1";
        if (button.objShowTwoStar->ActiveSelf()) shown += "2";
        if (button.objShowThreeStar->ActiveSelf()) shown += "3";
        return shown;
    }
    // Counts the clip among all sounds recorded so far in this runtime, so a test about one press
    // takes the count before it and compares.
    int SoundsOf(const std::string& clip) {
        int n = 0;
        for (const auto& s : engine::RecordedSounds(*rt)) n += s.clip == clip ? 1 : 0;
        return n;
    }
};

TEST_F(Menu, OpensOnTheMainMenuInTheMenuStatusWithTheGoldShown) {
    OpenMenu();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuGame);
    EXPECT_TRUE(Shown(MainScreen()));
    EXPECT_TRUE(Hidden(Selection()));
    EXPECT_EQ(MainScreen().textGold->text, "10");  // fresh data
    // The background source's clip tells which screen's music is on: the main menu's here, the
    // selection's once Play is pressed.
    EXPECT_EQ(SoundManager::instance->aSBackGround->clip.path, "music/menu.wav");
}

TEST_F(Menu, PlayShowsTheSelectionAndHomeBringsTheMainMenuBack) {
    OpenMenu();
    MainScreen().EventButtonPlayGame();
    // Both screens change within the handler's call, so no frame is stepped before the checks.
    EXPECT_TRUE(Hidden(MainScreen()));
    EXPECT_TRUE(Shown(Selection()));
    EXPECT_EQ(SoundManager::instance->aSBackGround->clip.path, "music/loading.wav");

    Selection().EventButtonHome();
    EXPECT_TRUE(Shown(MainScreen()));
    EXPECT_TRUE(Hidden(Selection()));
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuGame);
}

TEST_F(Menu, FirstRunRegistersTheButtonsAsLevelsInTheirOrder) {
    OpenMenu(3);
    GameManager& gm = *GameManager::instance;
    // Checked with an assertion that stops the test, because the loop below dereferences the
    // record of every level up to 3.
    ASSERT_EQ(gm.GetNumberLevelProperty(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(gm.GetLevelProperty(k)->nameLevel, "Level " + std::to_string(k));
        EXPECT_EQ(gm.GetLevelProperty(k)->notification, "Hint " + std::to_string(k));
    }

    MainScreen().EventButtonPlayGame();
    EXPECT_FALSE(Button(1).isLockLevel);
    EXPECT_FALSE(Button(1).imageLevelLock->Enabled());
    // Level 1 is open but has not been played, so none of the star pictures may be active.
    EXPECT_EQ(StarsShown(Button(1)), "");
    for (int k = 2; k <= 3; ++k) {
        EXPECT_TRUE(Button(k).isLockLevel) << k;
        EXPECT_TRUE(Button(k).imageLevelLock->Enabled()) << k;
    }
}

TEST_F(Menu, ButtonsWrittenInTheMenuAreKeptAndNoneIsCopiedBesideThem) {
    // The project names three levels while the menu has buttons for two, and a button to copy is
    // available. Filling up from the project would give three entries, so the counts of 2 below
    // show that written buttons win.
    rt->project.scenes = {{"Main Menu", ""}, {"Level 1", ""}, {"Level 2", ""}, {"Level 3", ""}};
    withButtonToCopy = true;
    OpenMenu(2);
    EXPECT_EQ(Selection().listLevelProperty.size(), 2u);
    EXPECT_EQ(GameManager::instance->GetNumberLevelProperty(), 2);
    EXPECT_EQ(Selection().objContainAllLevel->Children().size(), 2u);
}

TEST_F(Menu, ComingBackToTheMenuInTheSameRunKeepsTheLevelList) {
    OpenMenu(2);
    // Both changes go into GameManager's records and not into the buttons, which the second load
    // builds again. What the new buttons show must therefore come from the records.
    GameManager::instance->UnlockNewLevelProperty(2);
    // The arguments are the level number, the points and the stars, so Level 1 has to show its
    // two-star picture after the return.
    GameManager::instance->UpdateRewardLevelProperty(1, 700, 2);
    ASSERT_TRUE(rt->scenes().LoadScene("Main Menu"));
    rt->Step();

    // The second load brings two buttons again; registering them on top of the old records would
    // give 4.
    EXPECT_EQ(GameManager::instance->GetNumberLevelProperty(), 2);
    EXPECT_EQ(Selection().listLevelProperty.size(), 2u);
    MainScreen().EventButtonPlayGame();
    EXPECT_EQ(StarsShown(Button(1)), "2");
    EXPECT_FALSE(Button(2).isLockLevel);
}

TEST_F(Menu, BackFromALevelThroughTheLoadingScreenTheMenuIsInTheMenuStatus) {
    OpenMenu(1);
    // The level is a bare scene with no level manager, so the MenuLevel status seen after the load
    // cannot have come from the scene itself.
    rt->scenes().Register("Level 1", [](engine::SceneBuilder& b) { b.Create("In Level 1"); });
    ASSERT_NE(LoadingScenesLevel::instance.Get(), nullptr);
    // Until the loading screen's routine has faded it out again.
    auto loadToTheEnd = [&] {
        // Steps until no routine is left, with 400 frames as a limit so that a routine that never
        // ends fails the test instead of hanging it. The assertion tells the two endings apart.
        for (int frame = 0; frame < 400 && rt->RoutineCount() > 0; ++frame) rt->Step();
        ASSERT_EQ(rt->RoutineCount(), 0u);
    };

    MainScreen().EventButtonPlayGame();
    Button(1).LoadingLevel();
    loadToTheEnd();
    ASSERT_EQ(rt->scenes().ActiveSceneName(), "Level 1");
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);

    GameManager::instance->LoadingMainMenu();
    // The status changes within the call, before any frame has loaded the menu.
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Loading);
    loadToTheEnd();
    ASSERT_EQ(rt->scenes().ActiveSceneName(), "Main Menu");
    // The menu began before the loader finished; the menu's status is the one that stays.
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuGame);
    EXPECT_TRUE(Shown(MainScreen()));
}

TEST_F(Menu, LockAndStarPicturesFollowTheResult) {
    OpenMenu(1);
    ScenesLevelProperty& button = Button(1);
    struct Case {
        int star;
        bool lock;
        const char* stars;  // star pictures active afterwards
        bool lockShown;
    };
    // Each case starts from all three pictures active, so a locked level visibly
    // leaves them alone.
    const std::array<Case, 7> cases{{{0, false, "", false},
                                     {1, false, "1", false},
                                     {2, false, "2", false},
                                     {3, false, "3", false},
                                     {4, false, "", false},
                                     {-1, false, "", false},
                                     {2, true, "123", true}}};
    // The table covers counts on both sides of the range 1 to 3, and one locked level that has
    // stars.
    for (const Case& c : cases) {
        button.objShowOneStar->SetActive(true);
        button.objShowTwoStar->SetActive(true);
        button.objShowThreeStar->SetActive(true);
        // With 2 stars and no lock, the first and third pictures go off and "2" remains. With 4 or
        // -1 all three go off. With the lock set the count has no effect on the pictures, so "123"
        // is still there and the lock image comes on.
        button.ShowProperty(c.star, c.lock);
        EXPECT_EQ(StarsShown(button), c.stars) << c.star << (c.lock ? " locked" : "");
        EXPECT_EQ(button.imageLevelLock->Enabled(), c.lockShown) << c.star;
        EXPECT_EQ(button.isLockLevel, c.lock) << c.star;
    }
}

TEST_F(Menu, ALockedLevelButtonDoesNothingAndAnOpenOneLoadsItsLevelWithAClick) {
    OpenMenu(2);
    MainScreen().EventButtonPlayGame();
    // The click is compared with the count at this point, so sounds played while opening the menu
    // do not matter.
    const int clicks = SoundsOf("sounds/click.wav");
    Button(2).LoadingLevel();
    // A status still at MenuGame shows that no load was begun, and the unchanged click count that
    // the locked button stayed silent.
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuGame);
    EXPECT_EQ(SoundsOf("sounds/click.wav"), clicks);

    Button(1).LoadingLevel();
    // Loading is set before any frame passes, so a load that has merely begun is enough here and
    // no Level 1 scene needs to be registered.
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Loading);
    EXPECT_EQ(SoundsOf("sounds/click.wav"), clicks + 1);
}

TEST_F(Menu, MusicAndEffectSwitchesFlipAndTwoPressesRestoreTheStart) {
    OpenMenu();
    DisplayMenuGame& menu = MainScreen();
    SoundManager& sound = *SoundManager::instance;
    // The switches only flip what they find, so the test first makes sure that the music starts
    // switched on.
    ASSERT_TRUE(sound.GetSoundBG());
    ASSERT_EQ(menu.imageButtonSoundBG->sprite.path, "music-on");

    menu.EventButtonSoundBG();
    EXPECT_FALSE(sound.GetSoundBG());
    EXPECT_EQ(menu.imageButtonSoundBG->sprite.path, "music-off");
    menu.EventButtonSoundBG();
    EXPECT_TRUE(sound.GetSoundBG());
    EXPECT_EQ(menu.imageButtonSoundBG->sprite.path, "music-on");

    menu.EventButtonSoundFX();
    EXPECT_FALSE(sound.GetSoundFX());
    // The two switches are independent: turning the effects off must leave the music on.
    EXPECT_TRUE(sound.GetSoundBG());
    EXPECT_EQ(menu.imageButtonSoundFX->sprite.path, "fx-off");
    menu.EventButtonSoundFX();
    EXPECT_TRUE(sound.GetSoundFX());
    EXPECT_EQ(menu.imageButtonSoundFX->sprite.path, "fx-on");
}

// Builds up progress that differs from a fresh game in gold, locks and stars, so that each of them
// can be seen to go back.
TEST_F(Menu, ResetErasesTheProgressAndTheMenuShowsWhatIsLeftAtOnce) {
    OpenMenu(2);
    GameManager& gm = *GameManager::instance;
    gm.PlusGold(90);
    gm.UnlockNewLevelProperty(2);
    gm.UpdateRewardLevelProperty(2, 500, 3);
    gm.SaveData();
    // The gold was changed behind the screen's back, so the screen is displayed again to redraw
    // it: 10 at the start plus 90 is 100.
    MainScreen().OnDisplayMenuGame();
    ASSERT_EQ(MainScreen().textGold->text, "100");

    // The handler erases at once. In the shipped menu the reset button opens a question first, and
    // Yes does the erasing.
    MainScreen().EventButtonResetData();
    EXPECT_TRUE(rt->log.Contains("Reset data"));
    EXPECT_FALSE(gm.CheckGameContainData());
    EXPECT_EQ(gm.GetGold(), 10);
    EXPECT_EQ(MainScreen().textGold->text, "10");
    // The level list follows the fresh record: Level 2 is locked again, with no stars, at once.
    EXPECT_TRUE(gm.CheckLockLevelProperty(2));
    EXPECT_EQ(gm.GetStarLevelProperty(2), 0);
    EXPECT_TRUE(Button(2).isLockLevel);
    // Level 1 has to stay open after the reset, or there would be no level left to start from.
    EXPECT_FALSE(Button(1).isLockLevel);

    // What is played after the reset is recorded in the fresh record and kept.
    gm.UnlockNewLevelProperty(2);
    gm.UpdateRewardLevelProperty(1, 300, 2);
    // Level numbers count from 1 but the stored records from 0, so entry 0 is Level 1, which has
    // just been given 2 stars.
    EXPECT_EQ(gm.gameData.data.at(0).star, 2);
    EXPECT_FALSE(gm.CheckLockLevelProperty(2));
}

// The address comes from the scene's data, so OpenLink has to judge it before passing it on. Of
// the four cases only the https address gets through; the empty one, the file path and the script
// leave no request behind.
TEST_F(Menu, TheLinkButtonOpensOnlyAWebAddressTheSceneSets) {
    OpenMenu(1);
    auto* link = rt->FindObjectOfType<ShowLinkGame>(true);
    auto* opener = rt->GetSystem<engine::WebOpener>();
    ASSERT_NE(link, nullptr);
    ASSERT_NE(opener, nullptr);

    struct Case {
        const char* address;
        bool opened;
    };
    const std::array<Case, 4> cases{{{"", false},
                                     {"https://silkline.example/play", true},
                                     {"file:///etc/passwd", false},
                                     {"javascript:alert(1)", false}}};
    for (const Case& c : cases) {
        // The requests pile up over the cases, so each case is measured against the number before
        // it.
        const std::size_t before = opener->Requests().size();
        link->linkGame = c.address;
        link->OpenLink();
        // Stops the test on a wrong count, because back() below needs at least one request in the
        // list.
        ASSERT_EQ(opener->Requests().size(), before + (c.opened ? 1 : 0)) << c.address;
        if (c.opened) {
            EXPECT_EQ(opener->Requests().back(), c.address);
        }
    }
}

}  // namespace
}  // namespace silkline
