#pragma once
// The story screen of a level: every story panel hangs under it. Showing a panel holds play
// (status Storyline) and puts up the banner; the panel's close hands play back.

#include <cstdint>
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
    // A level's closing story is up: its close opens the finish panel with these instead of
    // handing play back.
    bool isGameFinishAfterStoryline = false;
    std::int32_t pointGameFinish = 0;
    std::int32_t starGameFinish = 0;

    void ShowDisplayStoryline(DisplayStoryline* storylineShow);
    // The story that closes a level: shown like any story panel, and its close leads to the
    // finish panel (status Result) rather than back into play.
    void ShowDisplayStorylineBeforeGameFinish(DisplayStoryline* storylineShow, std::int32_t point,
                                              std::int32_t star);
    void HideDisplayStoryline();

protected:
    void OnCreate() override;
};

}  // namespace silkline
