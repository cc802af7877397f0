#pragma once
// A rectangle on the canvas, in canvas pixels with y up: where a UI object is laid out.

#include "platform/base/Math.hpp"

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

}  // namespace engine
