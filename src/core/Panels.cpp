/*
 * Switches a panel by setting its group's alpha and its two input flags, which are independent, so
 * a panel can be visible without taking input.
 */
#include "core/Panels.hpp"

namespace silkline::panels {

void Show(engine::UIGroup* group) {
    if (group == nullptr) return;
    group->alpha = 1;
    group->interactable = true;
    group->blocksTouches = true;
}

void Hide(engine::UIGroup* group) {
    if (group == nullptr) return;
    group->alpha = 0;
    group->interactable = false;
    group->blocksTouches = false;
}

// Alpha is left as it was, so a visible panel stays visible.
void LetTouchesThrough(engine::UIGroup* group) {
    if (group == nullptr) return;
    group->interactable = false;
    group->blocksTouches = false;
}

void SetAlpha(engine::UIGroup* group, float alpha) {
    if (group != nullptr) group->alpha = alpha;
}

}  // namespace silkline::panels
