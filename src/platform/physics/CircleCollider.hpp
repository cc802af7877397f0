#pragma once
// A circle: its radius grows with the larger of the object's x and y scale.

#include "platform/physics/Collider.hpp"

namespace engine {

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;
    Vec2 offset;

    void MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const override;

protected:
    [[nodiscard]] bool ShapeMatchesBuilt() const override {
        return radius == builtRadius_ && offset == builtOffset_;
    }
    void RememberBuiltShape() override {
        builtRadius_ = radius;
        builtOffset_ = offset;
    }

private:
    float builtRadius_ = 0;
    Vec2 builtOffset_;
};

}  // namespace engine
