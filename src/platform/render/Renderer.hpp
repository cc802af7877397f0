#pragma once
// The base of everything drawn in the world (sprites, lines, quads): a sorting order and the
// world-space box the visibility pass tests against the main camera's view.

#include <cstddef>

#include "platform/base/Math.hpp"
#include "platform/object/Component.hpp"

namespace engine {

class DrawList;

struct WorldBox {
    Vec2 min{};
    Vec2 max{};
    [[nodiscard]] bool Overlaps(const WorldBox& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

class Renderer : public Component {
public:
    int sortingOrder = 0;

    // Drawn at all: the component is active and enabled and has something to draw.
    [[nodiscard]] virtual bool IsDrawn() const { return IsActiveAndEnabled(); }
    // The world-space box around what is drawn; false when nothing is.
    virtual bool Bounds(WorldBox& out) const = 0;
    // Adds this renderer's triangles to the list (world coordinates).
    virtual void Draw(DrawList& list) const = 0;

private:
    friend class VisibilitySystem;
    std::size_t viewSlot_ = static_cast<std::size_t>(-1);  // place in the visibility system's list
};

}  // namespace engine
