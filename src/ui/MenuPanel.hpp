#pragma once
// Showing and hiding a menu screen through its UI group: a shown screen is
// opaque, takes input and blocks touches; a hidden one is transparent, refuses
// input and lets touches through.

#include "platform/ui/UIGroup.hpp"

namespace silkline::menu {

inline void ShowPanel(engine::UIGroup* group, bool shown) {
    if (group == nullptr) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksTouches = shown;
}

}  // namespace silkline::menu
