#include "platform/render/Camera.hpp"

#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

Camera* Camera::Main() {
    if (!Runtime::Exists()) return nullptr;
    for (Camera* c : Runtime::Get().FindObjectsOfType<Camera>()) {
        if (c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

float Camera::Aspect() {
    Vec2 ref = Runtime::Exists() ? Runtime::Get().project.referenceResolution : Vec2{1280, 720};
    return ref.y > 0 ? ref.x / ref.y : 16.0f / 9.0f;
}

WorldBox Camera::ViewBox() const {
    Vec2 c = GetTransform().Position().XY();
    Vec2 half{orthographicSize * Aspect(), orthographicSize};
    return {c - half, c + half};
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    Vec2 ref = Runtime::Exists() ? Runtime::Get().project.referenceResolution : Vec2{1280, 720};
    float k = orthographicSize > 0 ? ref.y / (2 * orthographicSize) : 0;
    return (world - GetTransform().Position().XY()) * k + ref * 0.5f;
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    Vec2 ref = Runtime::Exists() ? Runtime::Get().project.referenceResolution : Vec2{1280, 720};
    float k = ref.y > 0 ? 2 * orthographicSize / ref.y : 0;
    return (canvas - ref * 0.5f) * k + GetTransform().Position().XY();
}

SILKLINE_COMPONENT(Camera) {
    SILKLINE_FIELD(orthographicSize);
    SILKLINE_FIELD(backgroundColor);
}

}  // namespace engine
