#pragma once
// One story panel of the level: a hostage asking for help as the rescue starts, or thanking the
// hero once freed. It starts hidden; the storyline manager shows it and holds play meanwhile, and
// its close control (a button bound to HideDisplayStoryLine) hides it and lets play go on.

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {

class DisplayStoryline : public BehaviourSample {
public:
    engine::Handle<engine::UIGroup> canvasGroup;

    virtual void ShowDisplayStoryline();
    virtual void HideDisplayStoryLine();
    virtual void OnDisplayStoryLine();
    virtual void OffDisplayStoryLine();

protected:
    void OnCreate() override;
};

}  // namespace silkline
