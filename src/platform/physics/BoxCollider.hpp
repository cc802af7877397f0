#pragma once
// A box: size and offset in the object's local units, scaled and mirrored with the object.

#include "platform/physics/Collider.hpp"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};
    Vec2 offset;

    void MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const override;

protected:
    [[nodiscard]] bool ShapeMatchesBuilt() const override {
        return size == builtSize_ && offset == builtOffset_;
    }
    void RememberBuiltShape() override {
        builtSize_ = size;
        builtOffset_ = offset;
    }

private:
    Vec2 builtSize_;
    Vec2 builtOffset_;
};

}  // namespace engine
