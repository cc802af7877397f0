/*
 * Builds a capsule from simple pieces in the body's frame: two end circles with a four-cornered
 * polygon between them, or a single circle when no straight part is left. Width and height are
 * scaled separately, by the lengths of the map's two columns.
 */
#include "platform/physics/CapsuleCollider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsFields.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

SILKLINE_ENUM(CapsuleDirection, Vertical, Horizontal)

void CapsuleCollider::MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const {
    const float sx = toBody.c0.Length();
    const float sy = toBody.c1.Length();
    // Also keeps the two divisions below away from zero lengths.
    if (sx <= 1e-9f || sy <= 1e-9f) return;  // flattened to nothing
    const Vec2 ux = toBody.c0 / sx;
    const Vec2 uy = toBody.c1 / sy;
    const float w = std::fabs(size.x) * sx;
    const float h = std::fabs(size.y) * sy;
    const Vec2 center = toBody.Apply(offset);
    // Along: the axis the capsule stretches along; across: the other one.
    const bool vertical = direction == CapsuleDirection::Vertical;
    const Vec2 along = vertical ? uy : ux;
    const Vec2 across = vertical ? ux : uy;
    const float length = vertical ? h : w;
    const float thickness = vertical ? w : h;
    // For size (1, 2), vertical and unscaled: length is 2 and thickness 1, so r is 0.5 and
    // straight is 1 - 0.5 = 0.5. The circles then sit 0.5 above and below the center.
    const float r = std::min(length, thickness) * 0.5f;
    const float straight = std::max(length * 0.5f - r, 0.0f);

    PhysicsShape end;
    end.kind = PhysicsShape::Kind::Circle;
    end.radius = r;
    if (straight <= 1e-6f) {
        end.center = center;
        out.push_back(end);
        return;
    }
    end.center = center + along * straight;
    out.push_back(end);
    end.center = center - along * straight;
    out.push_back(end);
    PhysicsShape middle;
    middle.kind = PhysicsShape::Kind::Polygon;
    // The polygon runs from one circle's center to the other's and is 2 * r wide, so its long
    // sides meet the circles without a step.
    middle.points = {center - across * r - along * straight, center + across * r - along * straight,
                     center + across * r + along * straight, center - across * r + along * straight};
    out.push_back(std::move(middle));
}

SILKLINE_COMPONENT(CapsuleCollider) {
    SILKLINE_FIELD(size);
    SILKLINE_FIELD(direction);
    SILKLINE_FIELD(offset);
    SILKLINE_FIELD(trigger);
    SILKLINE_FIELD(enabled);
}

}  // namespace engine
