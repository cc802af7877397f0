#pragma once
// One tutorial panel of the level: a picture of the move it teaches, with the finger that makes
// the gesture, and a few words. It starts hidden; a tutorial spot has the tutorial manager show
// it, which holds play meanwhile, and its button (bound to HideDisplayTutorial) lets play go on.

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {

class DisplayTutorial : public BehaviourSample {
public:
    engine::Handle<engine::UIGroup> canvasGroup;

    virtual void ShowDisplayTutorial();
    virtual void HideDisplayTutorial();
    virtual void OnDisplayTutorial();
    virtual void OffDisplayTutorial();

protected:
    void OnCreate() override;
};

}  // namespace silkline
