#pragma once
// A rectangle laid out against its parent's: anchors are fractions of the parent rectangle, the
// pivot a fraction of this one; position moves the pivot from the anchor point and size is added
// to the anchors' span (with both anchors equal it is the plain size). Canvas pixels, y up.

#include "platform/base/Math.hpp"
#include "platform/object/Component.hpp"
#include "platform/ui/CanvasRect.hpp"

namespace engine {

class UIRect final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};

    // This rectangle inside a parent rectangle.
    [[nodiscard]] CanvasRect Layout(const CanvasRect& parent) const;
    // Where it is on the canvas now, laid out through every rectangle above it.
    [[nodiscard]] CanvasRect WorldRect() const;
};

// The canvas rectangle of any UI object: its own UIRect's, else its parent's, up to the canvas,
// which covers the whole reference resolution.
CanvasRect RectOf(const GameObject& object);

}  // namespace engine
