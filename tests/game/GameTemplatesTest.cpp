/*
 * Loads the real template files in a headless runtime and checks how the managers placed from them
 * live across scenes. StartScene turns scene text into the active scene, and the managers then
 * appear in their instance slots. The first game manager persists and keeps its loading screen and
 * child sound manager with it, so the tests hold on to the pointers from the first scene and
 * compare them with the slots after a later one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.hpp"
#include "game/GameTestSupport.hpp"
#include "game/LoadingScenesLevel.hpp"
#include "game/SoundManager.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/scene/SceneFile.hpp"

namespace silkline {
namespace {

// The templates every scene places: the persistent game manager with its loading screen (and the
// sound manager under it), and the sound manager on its own.
class GameTemplates : public testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The headless presentation keeps a record of the sounds played, which the load test reads
        // back through RecordedSounds.
        engine::InstallPresentation(*rt, engine::PresentationMode::Headless);
        engine::InstallSceneFiles(*rt);
    }
    // Starts a scene written as scene-file text, as a level designer would place the templates.
    void StartScene(const std::string& name, const std::string& objects) {
        std::vector<std::string> errors;
        auto scene =
            engine::BuildSceneFromText(*rt, R"({"format": "silkline-scene/1", "objects": [)" + objects + "]}",
                                       name + ".json", name, 0, errors);
        // A failed ASSERT in a helper ends the helper, not the test, so the tests check an
        // instance slot for null themselves before using it.
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_NE(scene, nullptr);
        rt->ReplaceActiveScene(std::move(scene));
        rt->Step();
    }
};

TEST_F(GameTemplates, BothTemplatesLoadWithoutErrors) {
    for (const char* file : {"templates/game_manager.json", "templates/sound_manager.json"}) {
        SCOPED_TRACE(file);
        std::vector<std::string> errors;
        engine::GameObject* root = engine::LoadTemplateFile(*rt, file, errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->IsTemplate());
    }
}

TEST_F(GameTemplates, ThePersistentObjectCarriesAHiddenLoadingScreenAndTheSoundManager) {
    StartScene("Main Menu", R"({"name": "GameManager", "template": "templates/game_manager.json"})");
    GameManager* gm = GameManager::instance.Get();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->Object().IsPersistent());
    EXPECT_EQ(gm->numberGoldNewData, 10);

    LoadingScenesLevel* screen = LoadingScenesLevel::instance.Get();
    ASSERT_NE(screen, nullptr);
    // The screen is a component of the persistent object itself, so it outlives the scene it has
    // to cover while that scene is replaced.
    EXPECT_EQ(&screen->Object(), &gm->Object());
    ASSERT_NE(screen->canvasGroup.Get(), nullptr);
    EXPECT_EQ(screen->canvasGroup->alpha, 0.0f);
    // Zero alpha alone would leave an unseen sheet that swallows taps, so both touch flags must be
    // off as well.
    EXPECT_FALSE(screen->canvasGroup->blocksTouches);
    EXPECT_FALSE(screen->canvasGroup->interactable);
    EXPECT_NE(screen->bGScenesLevel.Get(), nullptr);
    EXPECT_NE(screen->bGRateLoading.Get(), nullptr);
    EXPECT_EQ(screen->bGRateLoading->fillMethod, engine::FillMethod::Horizontal);
    EXPECT_NE(screen->textRateLoading.Get(), nullptr);
    EXPECT_NE(screen->textNotification.Get(), nullptr);
    EXPECT_EQ(screen->aCDisplayLoading.path, "music/loading.wav");
    EXPECT_NE(screen->aCDisplayLoading.Get(), nullptr);

    SoundManager* sound = SoundManager::instance.Get();
    ASSERT_NE(sound, nullptr);
    // Being a child of the persistent object is what carries the sound manager through a scene
    // change.
    EXPECT_EQ(sound->Object().Parent(), &gm->Object());
}

TEST_F(GameTemplates, ALoadRunsBehindTheTemplateScreenAndEverythingOnItSurvives) {
    StartScene("Main Menu", R"({"name": "GameManager", "template": "templates/game_manager.json"})");
    GameManager* gm = GameManager::instance.Get();
    SoundManager* sound = SoundManager::instance.Get();
    LoadingScenesLevel* screen = LoadingScenesLevel::instance.Get();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(sound, nullptr);
    // Registered from code, so the load needs no level file and the scene holds just the ground.
    rt->scenes().Register("Level 1", [](engine::SceneBuilder& b) { b.Create("Ground"); });

    gm->LoadingNewLevel(LevelProperty("Level 1", "Mind the gaps", {}));
    EXPECT_EQ(screen->textNotification->text, "Mind the gaps");
    const auto& sounds = engine::RecordedSounds(*rt);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().channel, "music");
    EXPECT_EQ(sounds.back().clip, "music/loading.wav");

    // The limit of 200 frames keeps a load that never finishes from hanging the test; the status
    // check after the loop then reports it.
    for (int i = 0; i < 200 && GameManager::gameStatus != GameStatus::MenuLevel; ++i) rt->Step();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);
    EXPECT_EQ(rt->scenes().ActiveSceneName(), "Level 1");
    EXPECT_NE(rt->FindObject("/Ground"), nullptr);
    // MenuLevel is set before the fade-out, so sixty more frames are run for the screen to become
    // fully hidden.
    rt->Step(60);
    EXPECT_EQ(screen->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(screen->canvasGroup->blocksTouches);
    EXPECT_EQ(GameManager::instance.Get(), gm);
    EXPECT_EQ(SoundManager::instance.Get(), sound);
    EXPECT_TRUE(sound->aSBackGround->IsPlaying());  // the music carries on into the level
}

TEST_F(GameTemplates, ALaterSceneWithItsOwnCopyKeepsTheFirstManagersAndSettings) {
    StartScene("Main Menu", R"({"name": "GameManager", "template": "templates/game_manager.json"})");
    GameManager* gm = GameManager::instance.Get();
    SoundManager* sound = SoundManager::instance.Get();
    ASSERT_NE(sound, nullptr);
    // This switches off the first manager only. The copy in Level 1 is discarded, so the music
    // setting stays off; the separate manager in Level 2 takes the slot and reads on.
    sound->SetSoundBG(false);

    StartScene("Level 1",
               R"({"name": "GameManager", "template": "templates/game_manager.json"}, {"name": "Ground"})");
    EXPECT_EQ(GameManager::instance.Get(), gm);
    EXPECT_EQ(SoundManager::instance.Get(), sound);
    EXPECT_FALSE(SoundManager::instance->GetSoundBG());  // the switch did not fall back
    EXPECT_EQ(rt->FindObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(rt->FindObjectsOfType<LoadingScenesLevel>(true).size(), 1u);
    EXPECT_EQ(rt->FindObjectsOfType<SoundManager>(true).size(), 1u);

    // A scene that places a sound manager of its own gets that one, read from the preferences.
    StartScene("Level 2", R"({"name": "Sound", "template": "templates/sound_manager.json"})");
    ASSERT_NE(SoundManager::instance.Get(), nullptr);
    EXPECT_NE(SoundManager::instance.Get(), sound);
    EXPECT_TRUE(SoundManager::instance->GetSoundBG());
}

}  // namespace
}  // namespace silkline
