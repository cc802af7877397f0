#pragma once
// The one loading screen every change of scene goes through. It fades in over the current scene,
// loads the requested scene in the background while it shows the progress as a bar and a
// percentage, sets the status to MenuLevel once the new scene is there, and fades out. It lives on
// the persistent game-manager object, since its routine carries on in the scene it brings in.

#include <string>

#include "core/Singleton.hpp"
#include "game/LevelProperty.hpp"
#include "game/Sound.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/Routine.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {

class LoadingScenesLevel final : public Singleton<LoadingScenesLevel> {
public:
    engine::Handle<engine::UIImage> bGScenesLevel;
    engine::Handle<engine::UIText> textRateLoading;
    engine::Handle<engine::UIImage> bGRateLoading;
    engine::Handle<engine::UIText> textNotification;
    // Each frame of a fade moves the alpha by speedEffect x the physics step length.
    float speedEffect = 1.0f;
    SoundClipRef aCDisplayLoading;
    engine::Handle<engine::UIGroup> canvasGroup;

    // Loads the level's scene behind its own picture and hint.
    void ShowLoading(const LevelProperty& levelproperty);
    // Loads the scene named scenes; ignored while a load is already running.
    void ShowLoading(const std::string& scenes, const SpriteRef& spriteBGLoadingLevel,
                     const std::string& notificationLevel);

protected:
    void OnCreate() override;

private:
    engine::Routine LoadingScene(std::string sceneLoad);
    [[nodiscard]] float Alpha() const;
    void SetAlpha(float alpha);
    // Shown: blocks touches and accepts input; hidden: lets every touch through.
    void SetBlocking(bool blocking);
    void SetRate(const std::string& text, float fill);

    // Stands in for the group's alpha when the screen has no group, so the timing stays the same.
    float alphaWithoutGroup_ = 0;
};

}  // namespace silkline
