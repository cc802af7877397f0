#pragma once
// A rectangle laid out against its parent's: anchors are fractions of the parent rectangle, the
// pivot a fraction of this one; position moves the pivot from the anchor point and size is added
// to the anchors' span (with both anchors equal it is the plain size). Canvas pixels, y up.

#include "platform/object/Component.hpp"
#include "platform/base/Math.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

struct CanvasRect {
    Vec2 min{};
    Vec2 size{};
    [[nodiscard]] Vec2 Max() const { return min + size; }
    [[nodiscard]] Vec2 Centre() const { return min + size * 0.5f; }
    [[nodiscard]] bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    constexpr bool operator==(const CanvasRect&) const = default;
};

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
