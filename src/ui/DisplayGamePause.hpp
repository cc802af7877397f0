#pragma once
// The pause screen: resume, home, restart the level, the music and effects switches, whose
// pictures always tell the setting as it is now, and the way to the settings screen. Esc or a
// pad's Start (or what the controls screen gave the pause) pauses play and resumes it from here,
// as the pause and play buttons do.

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"

namespace silkline {

class DisplayGamePause final : public BehaviourSample, public engine::IAppListener {
public:
    engine::Handle<engine::UIImage> imageButtonSoundBG;
    engine::AssetRef<engine::Sprite> spriteOnSoundBG;
    engine::AssetRef<engine::Sprite> spriteOffSoundBG;
    engine::Handle<engine::UIImage> imageButtonSoundFX;
    engine::AssetRef<engine::Sprite> spriteOnSoundFX;
    engine::AssetRef<engine::Sprite> spriteOffSoundFX;
    engine::Handle<engine::UIGroup> canvasGroup;

    void GamePause();
    void EventButtonPlay();
    void EventButtonHome();
    void EventButtonResetLevel();
    void EventButtonSoundBG();
    void EventButtonSoundFX();
    // Opens the settings screen in this one's place; closing it brings the pause back.
    void EventButtonSettings();

    // A phone call or the home button in the middle of play leaves the game paused, not running.
    void OnAppPause(bool paused) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Hide();
    void ShowSoundPictures();
};

}  // namespace silkline
