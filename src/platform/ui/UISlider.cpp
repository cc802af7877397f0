/*
 * Turns pointer positions and arrow presses into one stored value, both through SetValue, which
 * looks up the bound method by name and invokes it. The fill and knob are not touched there; they
 * catch up in the late frame.
 */
#include "platform/ui/UISlider.hpp"

#include <cmath>

#include "platform/base/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

void UISlider::SetValue(float newValue) {
    if (!std::isfinite(newValue)) return;
    newValue = mathf::Clamp01(newValue);
    // Steps land on whole hundredths, so ten presses down from full reach exactly 0.
    newValue = std::round(newValue * 100.0f) / 100.0f;
    if (newValue == value) return;
    // Stored before the call, so an operation that sets the same value again stops at the test
    // above instead of looping.
    value = newValue;
    Component* c = target.Get();
    if (c == nullptr || method.empty()) return;
    const TypeInfo* type = TypeRegistry::Instance().FindFor(*c);
    const MethodInfo* m = type != nullptr ? type->FindMethod(method) : nullptr;
    const std::string where = "slider " + (HasObject() ? Object().Path() : std::string("?"));
    if (m == nullptr) {
        LogError(where + ": " + std::string(c->TypeName()) + " has no operation \"" + method + "\"");
        return;
    }
    if (std::string err = m->invoke(*c, Json(value)); !err.empty())
        LogError(where + ": " + std::string(c->TypeName()) + "." + method + ": " + err);
}

bool UISlider::OnFocusMove(Vec2 direction) {
    if (direction.x == 0) return false;  // up and down move on to the next element
    // A step under 0.005 can round back to the old value and move nothing.
    SetValue(value + (direction.x > 0 ? step : -step));
    return true;
}

void UISlider::FollowPointer(const PointerEvent& event) {
    const CanvasRect r = RectOf(Object());
    if (r.size.x <= 0) return;
    // On a slider 200 wide starting at x 100, a press at 150 gives 0.25; a drag past either end is
    // clamped by SetValue.
    SetValue((event.position.x - r.min.x) / r.size.x);
}

void UISlider::OnLateFrame() {
    if (UIImage* f = fill.Get()) f->fillAmount = value;
    // Both anchors meet at one point, so the knob keeps its own size and its offset from there.
    if (UIRect* k = knob.Get()) k->anchorMin = k->anchorMax = {value, k->anchorMin.y};
}

SILKLINE_COMPONENT(UISlider) {
    SILKLINE_FIELD(value);
    SILKLINE_FIELD(step);
    SILKLINE_FIELD(fill);
    SILKLINE_FIELD(knob);
    SILKLINE_FIELD(target);
    SILKLINE_FIELD(method);
}

}  // namespace engine
