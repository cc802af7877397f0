/*
 * Runs a settings screen that keeps no values of its own: volumes and switches are read from the
 * sound and settings functions when it is shown, and each change is written back at once. OpenFrom
 * remembers and hides the screen beneath before showing this one, and OffDisplaySettings brings
 * that screen and the ad banner back. While shown, OnFrame follows the fullscreen state and closes
 * on Escape or the pad's b, unless the controls screen is open on top.
 */
#include "ui/DisplaySettings.hpp"

#include "core/Ads.hpp"
#include "core/Panels.hpp"
#include "game/GameSettings.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UISlider.hpp"
#include "ui/DisplayControls.hpp"

namespace silkline {

namespace {

void ShowToggle(engine::UIImage* image, bool on, const engine::AssetRef<engine::Sprite>& onPicture,
                const engine::AssetRef<engine::Sprite>& offPicture) {
    if (image != nullptr) image->sprite = on ? onPicture : offPicture;
}

}  // namespace

void DisplaySettings::OnCreate() {
    BehaviourSample::OnCreate();
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    panels::Hide(canvasGroup);
}

DisplaySettings* DisplaySettings::Find() {
    return engine::Runtime::Get().FindObjectOfType<DisplaySettings>();
}

// Judged from the group itself, so there is no separate flag to keep in step with panels::Show and
// panels::Hide. A missing group counts as hidden, which also keeps OnFrame from taking keys.
bool DisplaySettings::IsShown() const {
    const engine::UIGroup* g = canvasGroup.Get();
    return g != nullptr && g->interactable && g->alpha > 0;
}

void DisplaySettings::OnDisplaySettings() {
    panels::Show(canvasGroup);
    // The banner of the menu or the pause would cover the screen's bottom row; it comes back
    // with the screen beneath.
    ads::HideBanner();
    // Lets the close bring back only a banner that an opening took down; closing a screen that was
    // never opened shows none.
    bannerHidden_ = true;
    ShowValues();
    // With the keys in use the focus starts on the first slider, not on the screen beneath.
    if (auto* input = engine::Runtime::Get().GetSystem<engine::InputSystem>()) {
        if (engine::UISlider* s = sliderSoundBG.Get()) input->Navigator().Focus(&s->Object());
    }
}

// Opened through OnDisplaySettings alone, opener_ stays null and the close has no screen to bring
// back.
void DisplaySettings::OpenFrom(engine::UIGroup* opener) {
    opener_ = opener;
    panels::Hide(opener);
    OnDisplaySettings();
}

// The controls screen closes too, or it would stay up over the returning opener. With opener_ and
// bannerHidden_ cleared, a second call shows neither the opener nor the banner again.
void DisplaySettings::OffDisplaySettings() {
    panels::Hide(canvasGroup);
    if (DisplayControls* c = displayControls.Get()) c->OffDisplayControls();
    if (engine::UIGroup* opener = opener_.Get()) panels::Show(opener);
    opener_ = nullptr;
    if (bannerHidden_) ads::ShowBanner();
    bannerHidden_ = false;
}

void DisplaySettings::ShowValues() {
    if (engine::UISlider* s = sliderSoundBG.Get()) s->value = sound::GetVolumeBG();
    if (engine::UISlider* s = sliderSoundFX.Get()) s->value = sound::GetVolumeFX();
    ShowToggle(imageToggleFullscreen.Get(), settings::Fullscreen(), spriteToggleOn, spriteToggleOff);
    ShowToggle(imageToggleScreenShake.Get(), settings::ScreenShake(), spriteToggleOn, spriteToggleOff);
    ShowToggle(imageToggleFlashes.Get(), settings::Flashes(), spriteToggleOn, spriteToggleOff);
}

void DisplaySettings::OnFrame() {
    if (!IsShown()) return;
    // F11 switches fullscreen behind the screen's back; the switch shows it at once.
    ShowToggle(imageToggleFullscreen.Get(), settings::Fullscreen(), spriteToggleOn, spriteToggleOff);
    const DisplayControls* controls = displayControls.Get();
    if (controls != nullptr && controls->IsShown()) return;  // its own Esc goes back to here
    auto* input = engine::Runtime::Get().GetSystem<engine::InputSystem>();
    if (input == nullptr) return;
    const engine::InputDevices& d = input->Devices();
    if (!d.KeyPressed("Escape") && !d.PadPressed("b")) return;
    // Used up here, or the pause screen coming back would take the same Esc as a resume.
    input->Consume(engine::DeviceKind::Key, "Escape");
    // Both presses are used up, whichever one closed the screen, so Esc and b in the same frame
    // cannot close two screens.
    input->Consume(engine::DeviceKind::Pad, "b");
    EventButtonBack();
}

void DisplaySettings::EventButtonBack() {
    sound::PlaySFX(aCClick);
    OffDisplaySettings();
}

// Flips the stored setting, not the picture, then redraws from what the setting reads back: with
// fullscreen on, it asks for off and the switch shows whatever Fullscreen() then returns.
void DisplaySettings::EventButtonFullscreen() {
    sound::PlaySFX(aCClick);
    settings::SetFullscreen(!settings::Fullscreen());
    ShowValues();
}

void DisplaySettings::EventButtonScreenShake() {
    sound::PlaySFX(aCClick);
    settings::SetScreenShake(!settings::ScreenShake());
    ShowValues();
}

void DisplaySettings::EventButtonFlashes() {
    sound::PlaySFX(aCClick);
    settings::SetFlashes(!settings::Flashes());
    ShowValues();
}

void DisplaySettings::EventButtonControls() {
    sound::PlaySFX(aCClick);
    if (DisplayControls* c = displayControls.Get()) c->OnDisplayControls();
}

void DisplaySettings::EventSliderSoundBG(float volume) {
    sound::SetVolumeBG(volume);
}

// The volume is set before the click plays; the other way round the click would sound at the
// previous level.
void DisplaySettings::EventSliderSoundFX(float volume) {
    sound::SetVolumeFX(volume);
    // The effects slider lets the player hear the level it is set to.
    sound::PlaySFX(aCClick);
}

SILKLINE_COMPONENT(DisplaySettings) {
    SILKLINE_FIELD(sliderSoundBG);
    SILKLINE_FIELD(sliderSoundFX);
    SILKLINE_FIELD(imageToggleFullscreen);
    SILKLINE_FIELD(imageToggleScreenShake);
    SILKLINE_FIELD(imageToggleFlashes);
    SILKLINE_FIELD(spriteToggleOn);
    SILKLINE_FIELD(spriteToggleOff);
    SILKLINE_FIELD(displayControls);
    SILKLINE_FIELD(aCClick);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(OnDisplaySettings);
    SILKLINE_METHOD(OffDisplaySettings);
    SILKLINE_METHOD(EventButtonBack);
    SILKLINE_METHOD(EventButtonFullscreen);
    SILKLINE_METHOD(EventButtonScreenShake);
    SILKLINE_METHOD(EventButtonFlashes);
    SILKLINE_METHOD(EventButtonControls);
    SILKLINE_METHOD(EventSliderSoundBG);
    SILKLINE_METHOD(EventSliderSoundFX);
}

}  // namespace silkline
