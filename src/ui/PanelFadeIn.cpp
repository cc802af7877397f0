#include "ui/PanelFadeIn.hpp"

#include <algorithm>

#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void PanelFadeIn::OnCreate() {
    group_ = Object().GetComponent<engine::UIGroup>();
    if (const engine::UIGroup* g = group_.Get()) lastAlpha_ = g->alpha;
}

void PanelFadeIn::OnLateFrame() {
    engine::UIGroup* g = group_.Get();
    if (g == nullptr) return;
    if (time_ < 0) {
        // Shown since the last frame: start drawn clear and hold back touches.
        if (lastAlpha_ <= 0 && g->alpha >= 1) time_ = 0;
    } else if (g->alpha <= 0) {
        time_ = -1;  // hidden again mid-fade: nothing left to do
    } else {
        time_ += engine::Runtime::Get().time.deltaTime;
    }
    if (time_ >= 0) {
        const float k = timeFade > 0 ? std::clamp((time_ - delay) / timeFade, 0.0f, 1.0f)
                                     : (time_ >= delay ? 1.0f : 0.0f);
        g->alpha = std::max(k, 0.001f);  // not 0, or the fade would read as a hide
        const bool done = k >= 1;
        g->interactable = done;
        g->blocksTouches = true;
        if (done) time_ = -1;
    }
    lastAlpha_ = g->alpha;
}

SILKLINE_COMPONENT(PanelFadeIn) {
    SILKLINE_FIELD(delay);
    SILKLINE_FIELD(timeFade);
}

}  // namespace silkline
