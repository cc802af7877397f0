#pragma once
// The settings screen, opened from the main menu and from the pause screen: the music and effects
// volumes (the on/off switches of those screens stay and still mean silence), fullscreen, screen
// shake and flashes, and the way to the controls screen. Every change is kept in the preferences
// at once. Back, Esc or the pad's B close it and give the screen it was opened from back.

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/AssetRef.hpp"

namespace engine {
class UIGroup;
class UIImage;
class UISlider;
}  // namespace engine

namespace silkline {

class DisplayControls;

class DisplaySettings final : public BehaviourSample {
public:
    engine::Handle<engine::UISlider> sliderSoundBG;
    engine::Handle<engine::UISlider> sliderSoundFX;
    engine::Handle<engine::UIImage> imageToggleFullscreen;
    engine::Handle<engine::UIImage> imageToggleScreenShake;
    engine::Handle<engine::UIImage> imageToggleFlashes;
    engine::AssetRef<engine::Sprite> spriteToggleOn;
    engine::AssetRef<engine::Sprite> spriteToggleOff;
    engine::Handle<DisplayControls> displayControls;
    SoundClipRef aCClick;
    // The screen's own group, taken when the scene is created.
    engine::Handle<engine::UIGroup> canvasGroup;

    // Shows the screen with every value as it stands now.
    void OnDisplaySettings();
    // The same, over a screen that hides while this one is open and comes back when it closes.
    void OpenFrom(engine::UIGroup* opener);
    void OffDisplaySettings();
    [[nodiscard]] bool IsShown() const;

    // Buttons and sliders.
    void EventButtonBack();
    void EventButtonFullscreen();
    void EventButtonScreenShake();
    void EventButtonFlashes();
    void EventButtonControls();
    void EventSliderSoundBG(float volume);
    void EventSliderSoundFX(float volume);

    // The screen the pause or the menu finds to open.
    static DisplaySettings* Find();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowValues();
    engine::Handle<engine::UIGroup> opener_;
    bool bannerHidden_ = false;
};

}  // namespace silkline
