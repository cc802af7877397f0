// The settings and controls screens as shipped: reached from the main menu and from the pause,
// driven by keys as by buttons, every choice kept for the next run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/ShippedGameFixture.hpp"
#include "game/GameManager.hpp"
#include "game/GameSettings.hpp"
#include "game/SoundManager.hpp"
#include "platform/ads/AdNetwork.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/host/WindowMode.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIRect.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UIText.hpp"
#include "player/ControlBindings.hpp"
#include "ui/DisplayControls.hpp"
#include "ui/DisplayGamePause.hpp"
#include "ui/DisplayMenuGame.hpp"
#include "ui/DisplaySettings.hpp"

namespace silkline {
namespace {

class Settings : public testing::ShippedGameFixture {
protected:
    void Menu() {
        ASSERT_TRUE(rt->scenes().LoadScene("Main Menu"));
        rt->Step(2);
        settings = rt->FindObjectOfType<DisplaySettings>(true);
        ASSERT_NE(settings, nullptr);
    }
    void Press(const std::string& selector, bool byPath = false) {
        std::string error;
        ASSERT_TRUE(engine::PressButton(*rt, selector, byPath, error)) << error;
        rt->Step();
    }
    void Key(const char* name) {
        engine::DeviceEvent e;
        e.kind = engine::DeviceKind::Key;
        e.name = name;
        e.down = true;
        engine::InjectDevice(*rt, e);
        e.down = false;
        engine::InjectDevice(*rt, e);
        rt->Step();
    }
    static bool Shown(const engine::Handle<engine::UIGroup>& g) {
        return g && g->alpha == 1 && g->interactable;
    }
    float MusicVolume() const { return SoundManager::instance->aSBackGround->volume; }

    DisplaySettings* settings = nullptr;
};

TEST_F(Settings, FromTheMenuEveryChoiceIsKeptForTheNextRun) {
    Menu();
    EXPECT_FALSE(Shown(settings->canvasGroup));
    Press("/Canvas/Menu/DisplayMenuGame/ButtonSettings", true);
    ASSERT_TRUE(Shown(settings->canvasGroup));
    EXPECT_FLOAT_EQ(settings->sliderSoundBG->value, 1.0f);

    // The first key shows the focus on the music slider; left steps it down a tenth at a time.
    for (const char* k : {"Down", "Left", "Left", "Left"}) Key(k);
    EXPECT_NEAR(settings->sliderSoundBG->value, 0.7f, 1e-6f);
    EXPECT_NEAR(MusicVolume(), 0.7f, 1e-6f);
    // Down to the effects slider, then a finger drags it to a quarter.
    Key("Down");
    engine::UISlider* fx = settings->sliderSoundFX.Get();
    const engine::CanvasRect r = engine::RectOf(fx->Object());
    engine::InjectPointer(*rt, {engine::PointerPhase::Down, 0, {r.min.x + r.size.x * 0.5f, r.Centre().y}});
    engine::InjectPointer(*rt, {engine::PointerPhase::Move, 0, {r.min.x + r.size.x * 0.25f, r.Centre().y}});
    engine::InjectPointer(*rt, {engine::PointerPhase::Up, 0, {r.min.x + r.size.x * 0.25f, r.Centre().y}});
    rt->Step();
    EXPECT_NEAR(settings::VolumeFX(), 0.25f, 1e-6f);
    EXPECT_NEAR(SoundManager::instance->aSFX->volume, 0.25f, 1e-6f);

    Press("DisplaySettings.EventButtonScreenShake");
    Press("DisplaySettings.EventButtonFullscreen");
    EXPECT_FALSE(settings::ScreenShake());
    EXPECT_TRUE(settings::Flashes());
    EXPECT_TRUE(engine::GetWindowMode(*rt)->Fullscreen());
    EXPECT_EQ(settings->imageToggleScreenShake->sprite.path, "sprites/ui/toggle_off.svg");
    EXPECT_EQ(settings->imageToggleFlashes->sprite.path, "sprites/ui/toggle_on.svg");

    // The music switch still means silence, whatever the volume.
    sound::SetSoundBG(false);
    EXPECT_EQ(MusicVolume(), 0.0f);
    sound::SetSoundBG(true);
    EXPECT_NEAR(MusicVolume(), 0.7f, 1e-6f);

    Key("Escape");
    EXPECT_FALSE(Shown(settings->canvasGroup));
    EXPECT_TRUE(Shown(rt->FindObjectOfType<DisplayMenuGame>()->canvasGroup));

    Restart();
    settings::ApplyWindowMode();
    Menu();
    EXPECT_NEAR(MusicVolume(), 0.7f, 1e-6f);
    EXPECT_NEAR(SoundManager::instance->aSFX->volume, 0.25f, 1e-6f);
    EXPECT_FALSE(settings::ScreenShake());
    EXPECT_TRUE(engine::GetWindowMode(*rt)->Fullscreen());
    // F11 in the window goes through the same switch, and is kept too.
    engine::GetWindowMode(*rt)->SetFullscreen(false);
    EXPECT_FALSE(settings::Fullscreen());
}

TEST_F(Settings, ADamagedValueReadsAsItsDefaultWithOneLogLine) {
    rt->prefs().SetInt(settings::kVolumeBG, 250);
    rt->prefs().SetString(settings::kScreenShake, "yes");
    Restart();
    Menu();
    EXPECT_EQ(MusicVolume(), 1.0f);
    EXPECT_TRUE(settings::ScreenShake());
    EXPECT_TRUE(settings::ScreenShake());
    EXPECT_EQ(rt->log.Count("prefs.json: VolumeBG: 250 is not a whole number from 0 to 100; using 100"), 1);
    EXPECT_EQ(rt->log.Count("prefs.json: ScreenShake: \"yes\" is not a whole number from 0 to 1; using 1"),
              1);
}

TEST_F(Settings, TheControlsScreenTakesTheNextKeyOrPadButtonForAnAction) {
    Menu();
    Press("/Canvas/Menu/DisplayMenuGame/ButtonSettings", true);
    Press("DisplaySettings.EventButtonControls");
    DisplayControls* controls = settings->displayControls.Get();
    ASSERT_NE(controls, nullptr);
    ASSERT_TRUE(controls->IsShown());
    const std::string rows = "/Canvas/DisplaySettings/DisplayControls/Panel/Rows/";
    auto label = [&](const std::string& row) {
        return rt->FindObject(rows + row + "/Label")->GetComponent<engine::UIText>()->text;
    };
    EXPECT_EQ(label("Jump/Key"), "Space / W / Up");
    EXPECT_EQ(label("Silk/Pad"), "B");

    // A key, the arrows included: Down is taken as the key, not as a move of the focus.
    Press(rows + "Jump/Key", true);
    EXPECT_TRUE(controls->IsWaiting());
    EXPECT_EQ(label("Jump/Key"), "...");
    Key("Down");
    EXPECT_FALSE(controls->IsWaiting());
    EXPECT_EQ(label("Jump/Key"), "Down");
    EXPECT_EQ(label("AimDown/Key"), "S");  // Down left the aiming
    // Esc while waiting keeps what there was, and does not close the screen.
    Press(rows + "Silk/Key", true);
    Key("Escape");
    EXPECT_FALSE(controls->IsWaiting());
    EXPECT_TRUE(controls->IsShown());
    EXPECT_EQ(label("Silk/Key"), "J / Left Shift");
    // A pad button.
    Press(rows + "Silk/Pad", true);
    engine::DeviceEvent x;
    x.kind = engine::DeviceKind::Pad;
    x.name = "x";
    x.down = true;
    engine::InjectDevice(*rt, x);
    rt->Step();
    EXPECT_EQ(label("Silk/Pad"), "X");

    Restart();
    Menu();
    EXPECT_EQ(ControlBindings::Current().Keys(ControlAction::Jump), (std::vector<std::string>{"Down"}));
    EXPECT_EQ(ControlBindings::Current().Pads(ControlAction::Silk), (std::vector<std::string>{"x"}));
    Press("/Canvas/Menu/DisplayMenuGame/ButtonSettings", true);
    Press("DisplaySettings.EventButtonControls");
    Press("DisplayControls.EventButtonResetControls");
    EXPECT_EQ(label("Jump/Key"), "Space / W / Up");
    EXPECT_EQ(ControlBindings::Current().Pads(ControlAction::Silk), (std::vector<std::string>{"b"}));
    // Esc steps back one screen at a time.
    Key("Escape");
    EXPECT_FALSE(settings->displayControls->IsShown());
    EXPECT_TRUE(settings->IsShown());
    Key("Escape");
    EXPECT_FALSE(settings->IsShown());
}

TEST_F(Settings, FromThePauseTheGameStaysPausedUntilThePauseResumesIt) {
    ASSERT_TRUE(rt->scenes().LoadScene("Level 1"));
    for (int i = 0; i < 900 && GameManager::gameStatus != GameStatus::Playing; ++i) rt->Step();
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
    settings = rt->FindObjectOfType<DisplaySettings>(true);
    auto* pause = rt->FindObjectOfType<DisplayGamePause>(true);
    ASSERT_TRUE(settings != nullptr && pause != nullptr);

    Key("Escape");
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Pause);
    engine::AdNetwork* network = rt->GetSystem<engine::AdNetwork>();
    ASSERT_NE(network, nullptr);
    rt->Step(90);  // the banner's ad is in by now
    ASSERT_TRUE(network->Banner().IsShowing());
    // Enter on the pause's buttons: the first key shows the focus, the arrows walk to the gear.
    Key("Right");
    for (int i = 0; i < 3; ++i) Key("Right");
    auto* input = rt->GetSystem<engine::InputSystem>();
    ASSERT_NE(input->Navigator().Focused(), nullptr);
    EXPECT_EQ(input->Navigator().Focused()->name, "ButtonSettings");
    Key("Return");
    EXPECT_TRUE(settings->IsShown());
    EXPECT_FALSE(Shown(pause->canvasGroup));
    // The banner would cover the settings' bottom row: it goes while they are open.
    EXPECT_FALSE(network->Banner().IsShowing());
    Key("Escape");  // closes the settings only
    EXPECT_FALSE(settings->IsShown());
    EXPECT_TRUE(Shown(pause->canvasGroup));
    rt->Step(90);
    EXPECT_TRUE(network->Banner().IsShowing());
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
    Key("Escape");
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
}

}  // namespace
}  // namespace silkline
