/*
 * Follows the loading screen frame by frame through fade-in, scene load and fade-out. Build puts
 * the game manager, the screen with its widgets and three small scenes into a runtime; a test then
 * starts a load and counts frames until a log line, the status or the alpha changes. The first
 * fade step runs inside the starting call, so fade-in counts include that frame. The status
 * becomes MenuLevel once the new scene is there, before the fade-out. After a restart the old
 * pointers no longer apply, so a test builds again or makes its own objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.hpp"
#include "game/GameTestSupport.hpp"
#include "game/LoadingScenesLevel.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {
namespace {

// Remembers the status it saw when its scene came to life, as a level controller would.
class StatusAtCreation final : public BehaviourSample {
public:
    // Option is not a status these loads set, so a component whose OnCreate did not run cannot
    // pass for one that saw Loading.
    GameStatus seen = GameStatus::Option;

protected:
    void OnCreate() override { seen = GameManager::gameStatus; }
};

class Loading : public testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Build();
    }
    // The persistent game-manager object with its loading screen, and two small level scenes.
    void Build() {
        engine::GameObject* root = rt->CreateObject("GameManager");
        gm = root->AddComponent<GameManager>();
        // Tuned fields are in place before the component is created, as a scene file sets them.
        auto holder = rt->NewDetachedObject("Loading");
        auto* loader = holder->AddComponent<LoadingScenesLevel>();
        engine::GameObject* screenObject = rt->CreateObject("Screen", holder.get());
        group = screenObject->AddComponent<engine::UIGroup>();
        background = rt->CreateObject("Background", screenObject)->AddComponent<engine::UIImage>();
        percent = rt->CreateObject("Percent", screenObject)->AddComponent<engine::UIText>();
        bar = rt->CreateObject("Bar", screenObject)->AddComponent<engine::UIImage>();
        hint = rt->CreateObject("Hint", screenObject)->AddComponent<engine::UIText>();
        loader->bGScenesLevel = background;
        loader->textRateLoading = percent;
        loader->bGRateLoading = bar;
        loader->textNotification = hint;
        root->AttachChild(std::move(holder));
        // The move has given holder's object away, so it is looked up again by name; loader still
        // points to the same component.
        rt->MakeLive(*root->FindChild("Loading"));
        screen = loader;
        for (const char* name : {"Main Menu", "Level 1", "Level 2"}) {
            rt->scenes().Register(name, [name](engine::SceneBuilder& b) {
                b.Create(std::string("In ") + name)->AddComponent<StatusAtCreation>();
            });
        }
    }
    // Frames until the predicate holds (at most limit), counting the frame that made it true.
    template <class F>
    int FramesUntil(F&& done, int limit = 1000) {
        // The frame runs before the check, so the answer is at least 1 even if the condition held
        // already. -1 means the limit was reached, which is why callers assert a result greater
        // than 0.
        for (int n = 1; n <= limit; ++n) {
            rt->Step();
            if (done()) return n;
        }
        return -1;
    }
    // Only the touch flags are read, not the alpha: they go on as soon as a load is asked for and
    // off when the fade-out ends, while the alpha lies somewhere between 0 and 1.
    [[nodiscard]] bool Shown() const { return group->blocksTouches && group->interactable; }

    GameManager* gm = nullptr;
    LoadingScenesLevel* screen = nullptr;
    engine::UIGroup* group = nullptr;
    engine::UIImage* background = nullptr;
    engine::UIText* percent = nullptr;
    engine::UIImage* bar = nullptr;
    engine::UIText* hint = nullptr;
};

TEST_F(Loading, TheScreenStartsHiddenAndLetsTouchesThrough) {
    EXPECT_EQ(LoadingScenesLevel::instance.Get(), screen);
    EXPECT_EQ(screen->canvasGroup.Get(), group);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksTouches);
    EXPECT_FALSE(group->interactable);
}

TEST_F(Loading, ALevelLoadRunsFromFadeInToFadeOutAndSetsMenuLevelWhenTheSceneIsThere) {
    SpriteRef picture;
    picture.path = "sprites/backgrounds/forest.svg";
    gm->AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "Jump on the heads of the walkers", picture));
    gm->LoadingNewLevel(1);

    EXPECT_EQ(GameManager::gameStatus, GameStatus::Loading);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(background->sprite.path, "sprites/backgrounds/forest.svg");
    EXPECT_TRUE(background->Enabled());
    EXPECT_EQ(hint->text, "Jump on the heads of the walkers");
    EXPECT_EQ(percent->text, "0%");
    EXPECT_EQ(bar->fillAmount, 0.0f);
    EXPECT_GT(group->alpha, 0.0f);  // the first fade step runs at once

    // The log names the scene when its load starts, so this waits out the fade-in: the old scene
    // is fully covered before work on the new one begins.
    ASSERT_GT(FramesUntil([&] { return rt->log.Contains("Level 1"); }), 0);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Loading);

    // While the scene builds, the bar follows its progress; then it jumps to 100.
    std::vector<std::string> rates = {percent->text};
    // The predicate also records. It adds the percent text only when it differs from the last one
    // kept, which reduces many frames to 0%, 50%, 100%.
    const int framesToLoad = FramesUntil([&] {
        if (rates.empty() || rates.back() != percent->text) rates.push_back(percent->text);
        return GameManager::gameStatus == GameStatus::MenuLevel;
    });
    ASSERT_GT(framesToLoad, 0);
    EXPECT_EQ(rt->scenes().ActiveSceneName(), "Level 1");
    EXPECT_EQ(rates, (std::vector<std::string>{"0%", "50%", "100%"}));
    EXPECT_EQ(bar->fillAmount, 1.0f);
    // The new scene was created while the status was still Loading.
    auto* inLevel = rt->FindObject("/In Level 1")->GetComponent<StatusAtCreation>();
    EXPECT_EQ(inLevel->seen, GameStatus::Loading);
    EXPECT_TRUE(Shown());

    // Counting starts after the frame that set MenuLevel, so all 50 fade-out frames are counted
    // here and none has to be added, unlike for the fade-in.
    const int fadeOut = FramesUntil([&] { return !Shown(); });
    EXPECT_EQ(fadeOut, 50);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
    EXPECT_EQ(rt->RoutineCount(), 0u);
    EXPECT_FALSE(rt->log.Contains("loi load scene"));
}

TEST_F(Loading, TheFadeTakesFiftyFramesWhateverTheFrameRate) {
    const float frameTimes[] = {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 144.0f, 0.1f};
    for (float frameTime : frameTimes) {
        SCOPED_TRACE(frameTime);
        Restart();
        Build();
        rt->headlessFrameTime = frameTime;
        // The counted frames come to 49, and this call's own makes 50, at 0.1 s a frame as well as
        // at 1/144 s, because the fade advances by frames and not by elapsed time.
        gm->LoadingMainMenu();
        // The call's own frame is the first of the fade.
        EXPECT_EQ(FramesUntil([&] { return group->alpha >= 1.0f; }) + 1, 50);
    }
}

TEST_F(Loading, TheFadeSpeedScalesTheFrames) {
    struct Case {
        float speedEffect;
        int fadeSteps;  // frames in which the alpha moves, the call's own frame first
    };
    // A step is 0.02 times speedEffect: 2.5 gives 0.05 and 1 / 0.05 = 20 steps, 0.5 gives 0.01 and
    // 100 steps. With zero or less the alpha is already 1 after the call, so the counting loop
    // below does not run.
    const Case cases[] = {
        {2.5f, 20},  // 0.05 a frame
        {0.5f, 100},
        {0.0f, 1},  // a speed that would never finish shows the screen at once
        {-3.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedEffect);
        Restart();
        Build();
        screen->speedEffect = c.speedEffect;
        gm->LoadingMainMenu();
        int steps = 1;
        while (group->alpha < 1.0f && steps < 1000) {
            rt->Step();
            ++steps;
        }
        EXPECT_EQ(steps, c.fadeSteps);
        // The load starts in the frame after the last step, and the screen still goes away.
        EXPECT_FALSE(rt->log.Contains("Main Menu"));
        rt->Step();
        EXPECT_TRUE(rt->log.Contains("Main Menu"));
        rt->Step(300);
        EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(Loading, ASecondRequestDuringALoadIsIgnored) {
    gm->AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "one", {}));
    gm->AddLevelPropertyAtStartGame(2, LevelProperty("Level 2", "two", {}));
    gm->LoadingNewLevel(1);
    rt->Step(10);
    // Ten frames in, the fade is still under way. The alpha must be the same after both extra
    // requests, as a restarted fade or one more step would move it.
    const float alpha = group->alpha;
    gm->LoadingNewLevel(2);
    gm->LoadingMainMenu();
    EXPECT_EQ(hint->text, "one");
    EXPECT_EQ(group->alpha, alpha);
    rt->Step(200);
    EXPECT_EQ(rt->scenes().ActiveSceneName(), "Level 1");
    EXPECT_FALSE(rt->log.Contains("Level 2"));
    EXPECT_EQ(rt->log.Count("Level 1"), 1);
}

TEST_F(Loading, HintsAndPicturesOfTheEntryPoints) {
    struct Case {
        const char* title;
        std::function<void(GameManager&)> call;
        std::string hint;
        std::string scene;
    };
    const Case cases[] = {
        {"the main menu", [](GameManager& g) { g.LoadingMainMenu(); }, "Menu", "Main Menu"},
        {"a level without a hint",
         [](GameManager& g) { g.LoadingNewLevel(LevelProperty("Level 2", "", {})); }, "............",
         "Level 2"},
        {"a level entry of the list", [](GameManager& g) { g.LoadingNewLevel(1); }, "first steps", "Level 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Restart();
        Build();
        SpriteRef old;
        old.path = "sprites/backgrounds/old.svg";
        // An old picture is planted because none of the cases brings one: the checks can then tell
        // a cleared picture from one that was never set.
        background->sprite = old;
        gm->AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "first steps", {}));
        c.call(*gm);
        EXPECT_EQ(hint->text, c.hint);
        EXPECT_TRUE(background->sprite.path.empty());  // none replaces the last picture
        EXPECT_FALSE(background->Enabled());           // and the backdrop shows instead
        rt->Step(200);
        EXPECT_EQ(rt->scenes().ActiveSceneName(), c.scene);
    }
}

// The list has one entry, so 2 and 0 lie just outside it on both sides. Such a request must stop
// before the status changes or a routine starts.
TEST_F(Loading, ALevelOutsideTheListLoadsNothing) {
    gm->AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "", {}));
    gm->LoadingNewLevel(2);
    gm->LoadingNewLevel(0);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuGame);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(rt->RoutineCount(), 0u);
}

TEST_F(Loading, ASceneThatCannotBeLoadedTakesThePlayerBackToTheMenuAndSaysWhy) {
    gm->LoadingNewLevel(LevelProperty("Level 99", "lost", {}));
    // Fifty fade steps and the failed load fit into 60 frames, so the failure hint is still on the
    // screen when it is checked. The 100 frames after that cover the menu load and the fade-out.
    rt->Step(60);
    EXPECT_TRUE(rt->log.Contains("Level 99"));
    EXPECT_TRUE(rt->log.Contains("loi load scene"));
    EXPECT_TRUE(rt->log.Contains("\"Level 99\" could not be loaded; back to the menu"));
    EXPECT_EQ(hint->text, "\"Level 99\" could not be loaded");
    rt->Step(100);
    EXPECT_EQ(rt->scenes().ActiveSceneName(), "Main Menu");
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(rt->RoutineCount(), 0u);
    ASSERT_EQ(rt->scenes().FailedLoads().size(), 1u);
    EXPECT_EQ(rt->scenes().FailedLoads()[0].sceneName, "Level 99");
}

TEST_F(Loading, OnlyAMenuThatCannotBeLoadedLeavesTheScreenUp) {
    // Restart without Build leaves no scene registered: Level 5 fails, the fall-back to the menu
    // fails too, and the load then ends, which gives two log entries and no running routine. The
    // fixture's other pointers belong to the runtime before the restart and are not used here.
    Restart();
    engine::GameObject* root = rt->CreateObject("GameManager");
    gm = root->AddComponent<GameManager>();
    auto* bare = root->AddComponent<LoadingScenesLevel>();
    bare->ShowLoading("Level 5", {}, "");
    rt->Step(200);
    EXPECT_EQ(rt->log.Count("loi load scene"), 2);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Loading);
    EXPECT_EQ(rt->RoutineCount(), 0u);
}

TEST_F(Loading, AScreenWithoutAGroupStillLoadsInTheSameTime) {
    Restart();
    engine::GameObject* root = rt->CreateObject("GameManager");
    gm = root->AddComponent<GameManager>();
    auto* bare = root->AddComponent<LoadingScenesLevel>();
    // The missing group is reported when the component is created and otherwise tolerated: the
    // fade still counts its frames, so the timing of a load does not depend on having something to
    // show.
    EXPECT_TRUE(rt->log.Contains("/GameManager: the loading screen has no UIGroup to show"));
    rt->scenes().Register("Main Menu", [](engine::SceneBuilder& b) { b.Create("Menu"); });
    bare->ShowLoading("Main Menu", {}, "");
    // Fifty fade steps, the first at once; the load starts in the frame after the last.
    EXPECT_EQ(FramesUntil([&] { return rt->log.Contains("Main Menu"); }), 50);
    rt->Step(100);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
}

}  // namespace
}  // namespace silkline

namespace silkline {
namespace {

// A scene the project lists whose file turns out to be unusable only once the load has begun.
class LoadingABrokenSceneFile : public Loading {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        options.project.scenes = {{"Broken", "scenes/no_such_scene_file.json"}};
    }
};

TEST_F(LoadingABrokenSceneFile, LogsItsErrorsAndGoesBackToTheMenu) {
    // The fixture's SetUp has already registered the menu, so the fall-back has a scene to go to
    // once the listed one fails.
    engine::InstallSceneFiles(*rt);
    gm->LoadingNewLevel(LevelProperty("Broken", "", {}));
    rt->Step(200);
    EXPECT_TRUE(rt->log.Contains("Broken"));
    EXPECT_TRUE(rt->log.Contains("loi load scene"));
    ASSERT_EQ(rt->scenes().FailedLoads().size(), 1u);
    ASSERT_FALSE(rt->scenes().FailedLoads()[0].errors.empty());
    for (const auto& e : rt->scenes().FailedLoads()[0].errors) EXPECT_TRUE(rt->log.Contains(e)) << e;
    EXPECT_EQ(rt->scenes().ActiveSceneName(), "Main Menu");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(rt->RoutineCount(), 0u);
}

}  // namespace
}  // namespace silkline
