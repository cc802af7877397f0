#pragma once
// A closed polygon through the given points (local units, either winding). Concave outlines are
// cut into triangles; an outline with fewer than three distinct corners has no area and no shape.

#include "platform/physics/Collider.hpp"

namespace engine {

class PolygonCollider final : public Collider {
public:
    std::vector<Vec2> points;
    Vec2 offset;

    void MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const override;

protected:
    [[nodiscard]] bool ShapeMatchesBuilt() const override {
        return points == builtPoints_ && offset == builtOffset_;
    }
    void RememberBuiltShape() override {
        builtPoints_ = points;
        builtOffset_ = offset;
    }

private:
    std::vector<Vec2> builtPoints_;
    Vec2 builtOffset_;
};

}  // namespace engine
