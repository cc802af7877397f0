/*
 * Adds each frame's share of the turn to the z angle and writes x and y as zero, so a tilt about
 * those axes does not last.
 */
#include "scenery/RotateObject.hpp"

#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void RotateObject::OnFrame() {
    const float dt = engine::Runtime::Get().time.deltaTime;
    engine::Transform& tf = GetTransform();
    tf.SetEulerAngles({0, 0, tf.EulerAngles().z + _speedRotaion * dt * _speedRotaion});
}

SILKLINE_COMPONENT(RotateObject) {
    SILKLINE_FIELD(_speedRotaion);
}

}  // namespace silkline
