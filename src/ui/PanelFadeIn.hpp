#pragma once
// Lets a result panel come in gently over the scene instead of at once: when its group is shown
// (its alpha jumps from 0), the panel waits `delay` seconds, drawn clear, and then fades in over
// `timeFade`. On the lose and game-over panels this leaves the hero's fall to be seen before the
// panel covers him. The rules still show and hide the panel when they say; only how it appears is
// drawn out, and touches reach it only once it is fully in.

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {

class PanelFadeIn final : public BehaviourSample {
public:
    float delay = 0.8f;
    float timeFade = 0.35f;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    engine::Handle<engine::UIGroup> group_;
    float lastAlpha_ = 0;
    float time_ = -1;  // below 0: not fading
};

}  // namespace silkline
