#pragma once
// How every in-level panel is switched: shown is alpha 1, accepting input and blocking touches;
// hidden is alpha 0, refusing input and letting touches through to what lies below.

#include <cstdint>
#include <string>

#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline::ui {

void ShowPanel(engine::UIGroup* group);
void HidePanel(engine::UIGroup* group);
inline void ShowPanel(const engine::Handle<engine::UIGroup>& group) {
    ShowPanel(group.Get());
}
inline void HidePanel(const engine::Handle<engine::UIGroup>& group) {
    HidePanel(group.Get());
}
// A panel that never takes touches itself (the intro and checkpoint overlays).
void LetTouchesThrough(engine::UIGroup* group);
void SetAlpha(engine::UIGroup* group, float alpha);

// Whole numbers on screens: plain decimal digits, a minus sign when below zero.
std::string Decimal(std::int64_t number);

}  // namespace silkline::ui
