/*
 * Sets a UI group's opacity, input and touch blocking, together or in part; a null group is
 * ignored.
 */
#include "ui/UiPanels.hpp"

namespace silkline::ui {

void ShowPanel(engine::UIGroup* group) {
    if (group == nullptr) return;
    group->alpha = 1;
    group->interactable = true;
    group->blocksTouches = true;
}

void HidePanel(engine::UIGroup* group) {
    if (group == nullptr) return;
    group->alpha = 0;
    group->interactable = false;
    group->blocksTouches = false;
}

void LetTouchesThrough(engine::UIGroup* group) {
    if (group == nullptr) return;
    // Alpha is left alone, so the panel stays as visible as it was.
    group->interactable = false;
    group->blocksTouches = false;
}

void SetAlpha(engine::UIGroup* group, float alpha) {
    // Fading to 0 here does not stop the group from blocking touches; HidePanel does both.
    if (group != nullptr) group->alpha = alpha;
}

std::string Decimal(std::int64_t number) {
    return std::to_string(number);
}

}  // namespace silkline::ui
