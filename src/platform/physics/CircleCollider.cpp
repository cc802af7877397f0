/*
 * Makes a single circle in the body's frame, with the offset carried through the full map.
 */
#include "platform/physics/CircleCollider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsFields.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

void CircleCollider::MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const {
    PhysicsShape s;
    s.kind = PhysicsShape::Kind::Circle;
    s.center = toBody.Apply(offset);
    // Stays round under uneven scale: radius 0.5 with column lengths 2 and 3 gives 1.5. A negative
    // radius counts as positive.
    s.radius = std::fabs(radius) * std::max(toBody.c0.Length(), toBody.c1.Length());
    out.push_back(std::move(s));
}

SILKLINE_COMPONENT(CircleCollider) {
    SILKLINE_FIELD(radius);
    SILKLINE_FIELD(offset);
    SILKLINE_FIELD(trigger);
    SILKLINE_FIELD(enabled);
}

}  // namespace engine
