#include "platform/render/Camera.hpp"

#include <algorithm>
#include <vector>

#include "platform/object/ClassState.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

namespace {
// The cameras that are on; only components of the running runtime are ever on.
std::vector<Camera*>& CamerasOn() {
    static std::vector<Camera*> on;
    return on;
}
// Class-level, so cleared with every new runtime like the rest of such state.
[[maybe_unused]] const bool kCamerasClearedWithRuntime =
    ClassState::OnRuntimeCreated([] { CamerasOn().clear(); });
}  // namespace

void Camera::OnActivate() {
    CamerasOn().push_back(this);
}

void Camera::OnDeactivate() {
    std::erase(CamerasOn(), this);
}

Camera* Camera::Main() {
    if (!Runtime::Exists()) return nullptr;
    const auto& on = CamerasOn();
    if (on.empty()) return nullptr;
    if (on.size() == 1) return on.front();
    // The first in scene order wins, whichever switched on first.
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
