#pragma once
// How every panel is switched, in the menus, the level's screens and the touch surface alike:
// shown is alpha 1, accepting input and blocking touches; hidden is alpha 0, refusing input and
// letting touches through to what lies below. A missing group is left alone.
//
//   panels::Show(canvasGroup);
//   panels::Hide(canvasGroup);

#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline::panels {

void Show(engine::UIGroup* group);
void Hide(engine::UIGroup* group);
inline void Show(const engine::Handle<engine::UIGroup>& group) {
    Show(group.Get());
}
inline void Hide(const engine::Handle<engine::UIGroup>& group) {
    Hide(group.Get());
}
// A panel that never takes touches itself (the intro and checkpoint overlays).
void LetTouchesThrough(engine::UIGroup* group);
void SetAlpha(engine::UIGroup* group, float alpha);

}  // namespace silkline::panels
