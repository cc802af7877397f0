#include "platform/physics/BoxCollider.hpp"

#include <cmath>

#include "platform/physics/PhysicsFields.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

void BoxCollider::MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const {
    const Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    PhysicsShape s;
    s.kind = PhysicsShape::Kind::Polygon;
    // Corners go through the full map, so a mirrored object carries its offset box to the other side.
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        s.points.push_back(toBody.Apply(offset + corner));
    }
    out.push_back(std::move(s));
}

SILKLINE_COMPONENT(BoxCollider) {
    SILKLINE_FIELD(size);
    SILKLINE_FIELD(offset);
    SILKLINE_FIELD(trigger);
    SILKLINE_FIELD(enabled);
}

}  // namespace engine
