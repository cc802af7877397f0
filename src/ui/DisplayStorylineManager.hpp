#pragma once
// The story screen of a level: every story panel hangs under it. Showing a panel holds play
// (status Storyline) and puts up the banner; the panel's close hands play back.

#include <vector>

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {

class DisplayStoryline;

class DisplayStorylineManager final : public BehaviourSample {
public:
    std::vector<engine::Handle<DisplayStoryline>> listStoryline;
    engine::Handle<engine::UIGroup> canvasGroup;
    // Optional: played as a panel opens.
    SoundClipRef aCShowDisplay;

    void ShowDisplayStoryline(DisplayStoryline* storylineShow);
    void HideDisplayStoryline();

protected:
    void OnCreate() override;
};

}  // namespace silkline
