#pragma once
// The tutorial screen of a level: every tutorial panel hangs under it. Showing a panel holds play
// (status Tutorial) and puts up the banner; the panel's close hands play back.

#include <vector>

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {

class DisplayTutorial;

class DisplayTutorialManager final : public BehaviourSample {
public:
    std::vector<engine::Handle<DisplayTutorial>> listTutorial;
    engine::Handle<engine::UIGroup> canvasGroup;
    // Optional: played as a panel opens.
    SoundClipRef aCShowDisplay;

    void ShowDisplayTutorial(DisplayTutorial* tutorialShow);
    void HideDisplayTutorial();

protected:
    void OnCreate() override;
};

}  // namespace silkline
