#pragma once
// A capsule: a box of the given size whose two ends along direction are rounded into half circles
// (a vertical capsule of size (1, 2) is a circle of diameter 1 stretched to a height of 2). When the
// size is shorter along direction than across, it is a circle.

#include "platform/physics/Collider.hpp"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider final : public Collider {
public:
    Vec2 size{1, 2};
    CapsuleDirection direction = CapsuleDirection::Vertical;
    Vec2 offset;

    void MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const override;

protected:
    [[nodiscard]] bool ShapeMatchesBuilt() const override {
        return size == builtSize_ && direction == builtDirection_ && offset == builtOffset_;
    }
    void RememberBuiltShape() override {
        builtSize_ = size;
        builtDirection_ = direction;
        builtOffset_ = offset;
    }

private:
    Vec2 builtSize_;
    CapsuleDirection builtDirection_ = CapsuleDirection::Vertical;
    Vec2 builtOffset_;
};

}  // namespace engine
