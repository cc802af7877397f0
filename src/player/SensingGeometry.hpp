#pragma once
// Where the hero's feelers start. The body box is seen through the character's position, its box
// offset and size and its local scale; the offset is added as it is, neither scaled nor mirrored
// when the hero turns round, so a lopsided box senses from the same side either way.

#include "platform/base/Math.hpp"

namespace silkline {

struct SensingBox final {
    engine::Vec2 position;  // the character's world position
    engine::Vec2 center;    // the box offset
    engine::Vec2 size;      // the box size, unscaled
    engine::Vec2 scale;     // the character's local scale

    [[nodiscard]] float HalfWidth() const { return size.x * scale.x * 0.5f; }
    [[nodiscard]] float HalfHeight() const { return size.y * scale.y * 0.5f; }

    // Ahead of the hero: 0.2 above the feet (i = 0), mid-body (1) and 0.2 under the head (2),
    // from the front edge in the moving direction dir (+1 or -1).
    [[nodiscard]] engine::Vec2 ForwardOrigin(float dir, int i) const {
        const float h = HalfHeight();
        return {position.x + center.x + dir * HalfWidth(),
                position.y + center.y - h + 0.2f + (h - 0.2f) * static_cast<float>(i)};
    }
    // Along the top edge: left (i = -1), middle (0), right (1).
    [[nodiscard]] engine::Vec2 UpperOrigin(int i) const {
        return {position.x + center.x + HalfWidth() * static_cast<float>(i),
                position.y + center.y + HalfHeight()};
    }
    // Along the bottom edge, the same three columns.
    [[nodiscard]] engine::Vec2 BelowOrigin(int i) const {
        return {position.x + center.x + HalfWidth() * static_cast<float>(i),
                position.y + center.y - HalfHeight()};
    }
};

}  // namespace silkline
