/*
 * Turns the collider's local points into a single chain shape in the body's space.
 */
#include "platform/physics/EdgeCollider.hpp"

#include "platform/physics/PhysicsFields.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

void EdgeCollider::MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const {
    // One edge needs two points, so with fewer the collider adds no shape.
    if (points.size() < 2) return;
    PhysicsShape s;
    s.kind = PhysicsShape::Kind::Chain;
    for (Vec2 p : points) s.points.push_back(toBody.Apply(p));
    out.push_back(std::move(s));
}

SILKLINE_COMPONENT(EdgeCollider) {
    SILKLINE_FIELD(points);
    SILKLINE_FIELD(trigger);
    SILKLINE_FIELD(enabled);
}

}  // namespace engine
