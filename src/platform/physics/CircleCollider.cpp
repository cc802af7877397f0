#include "platform/physics/CircleCollider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsFields.hpp"

namespace engine {

void CircleCollider::MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const {
    PhysicsShape s;
    s.kind = PhysicsShape::Kind::Circle;
    s.center = toBody.Apply(offset);
    s.radius = std::fabs(radius) * std::max(toBody.c0.Length(), toBody.c1.Length());
    out.push_back(std::move(s));
}

SILKLINE_COMPONENT(CircleCollider, t.Field("radius", &CircleCollider::radius)
                                       .Field("offset", &CircleCollider::offset)
                                       .Field("trigger", &CircleCollider::trigger)
                                       .Field("enabled", &CircleCollider::enabled))

}  // namespace engine
