/*
 * Finds a UI object's place on the canvas by climbing to the nearest Canvas or the root, then
 * applying each UIRect on the way back down. Nothing is cached, so each call sees the current
 * fields.
 */
#include "platform/ui/UIRect.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/Canvas.hpp"

namespace engine {

namespace {
CanvasRect FullCanvas() {
    Vec2 ref = Runtime::Exists() ? Runtime::Get().project.referenceResolution : Vec2{1280, 720};
    return {{0, 0}, ref};
}
}  // namespace

// With the default fields in a 1280 by 720 parent at the origin, the pivot lands at (640, 360) and
// the result spans (590, 310) to (690, 410).
CanvasRect UIRect::Layout(const CanvasRect& parent) const {
    Vec2 aMin{parent.min.x + parent.size.x * anchorMin.x, parent.min.y + parent.size.y * anchorMin.y};
    Vec2 aMax{parent.min.x + parent.size.x * anchorMax.x, parent.min.y + parent.size.y * anchorMax.y};
    Vec2 span = aMax - aMin;
    Vec2 rectSize = span + size;
    Vec2 pivotAt{aMin.x + span.x * pivot.x + position.x, aMin.y + span.y * pivot.y + position.y};
    return {{pivotAt.x - rectSize.x * pivot.x, pivotAt.y - rectSize.y * pivot.y}, rectSize};
}

CanvasRect UIRect::WorldRect() const {
    return RectOf(Object());
}

CanvasRect RectOf(const GameObject& object) {
    // A Canvas ends the climb, so a UIRect on the same object is ignored.
    if (object.GetComponent<Canvas>() != nullptr) return FullCanvas();
    CanvasRect parent = object.Parent() != nullptr ? RectOf(*object.Parent()) : FullCanvas();
    if (const auto* r = object.GetComponent<UIRect>()) return r->Layout(parent);
    return parent;
}

SILKLINE_COMPONENT(UIRect) {
    SILKLINE_FIELD(anchorMin);
    SILKLINE_FIELD(anchorMax);
    SILKLINE_FIELD(pivot);
    SILKLINE_FIELD(position);
    SILKLINE_FIELD(size);
}

}  // namespace engine
