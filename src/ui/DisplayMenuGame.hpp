#pragma once
// The main menu screen: the gold owned, the play button, the music and
// sound-effect switches, the reset-progress button (and, beside them, the link
// button of ShowLinkGame).

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/AssetRef.hpp"

namespace engine {
class UIGroup;
class UIImage;
class UIText;
}  // namespace engine

namespace silkline {

class DisplayMenuGame final : public BehaviourSample {
public:
    engine::Handle<engine::UIText> textGold;
    engine::Handle<engine::UIImage> imageButtonSoundBG;
    engine::AssetRef<engine::Sprite> spriteOnSoundBG;
    engine::AssetRef<engine::Sprite> spriteOffSoundBG;
    engine::Handle<engine::UIImage> imageButtonSoundFX;
    engine::AssetRef<engine::Sprite> spriteOnSoundFX;
    engine::AssetRef<engine::Sprite> spriteOffSoundFX;
    SoundClipRef aCMenu;
    // The screen's own group, taken when the scene is created.
    engine::Handle<engine::UIGroup> canvasGroup;

    // Shows the screen with the gold and both switches as they stand, and starts
    // the menu music.
    void OnDisplayMenuGame();
    void OffDisplayMenuGame();

    // Buttons.
    void EventButtonPlayGame();
    void EventButtonSoundBG();
    void EventButtonSoundFX();
    // Erases the progress; the gold shown changes only when the menu is shown
    // again.
    void EventButtonResetData();

protected:
    void OnCreate() override;

private:
    void ShowSwitchSoundBG();
    void ShowSwitchSoundFX();
};

}  // namespace silkline
