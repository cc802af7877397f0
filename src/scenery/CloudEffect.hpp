#pragma once
// A band of clouds that drifts to one side, then after a while turns and drifts back, each stretch
// at a speed of its own drawn from speedMove and lasting a time drawn from timeRandomDirection.
// The clouds are the picture of the object's quad sliding inside it, so they never leave the
// band the quad covers; the picture repeats, so the drift never runs out of clouds.

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/QuadRenderer.hpp"

namespace silkline {

class CloudEffect final : public BehaviourSample {
public:
    engine::Handle<engine::QuadRenderer> mesCloud;
    engine::Vec2 speedMove{0.01f, 0.03f};
    engine::Vec2 timeRandomDirection{8, 16};
    float speedMoveCurrent = 0;
    float timeMove = 0;
    float timeCurrent = 0;
    bool isMoveRight = false;
    float timeEffect = 0;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;

private:
    void DrawStretch();
};

}  // namespace silkline
