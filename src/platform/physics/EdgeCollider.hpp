#pragma once
// An open chain of edges through the given points (local units): floors and slopes that are hit
// from either side and have no inside.

#include "platform/physics/Collider.hpp"

namespace engine {

class EdgeCollider final : public Collider {
public:
    std::vector<Vec2> points;

    void MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const override;

protected:
    [[nodiscard]] bool ShapeMatchesBuilt() const override { return points == builtPoints_; }
    void RememberBuiltShape() override { builtPoints_ = points; }

private:
    std::vector<Vec2> builtPoints_;
};

}  // namespace engine
