#pragma once
// The view onto the world: centred on its object, orthographicSize world units from the centre to
// the top edge, as wide as the reference aspect allows. The main camera is the first active one.

#include "platform/base/Math.hpp"
#include "platform/object/Component.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

class Camera final : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // A passing offset of the drawn picture only, in world units (a shake on a heavy hit). The
    // camera's transform, its view box and the canvas-world conversions the game's rules use all
    // ignore it, so a shake never moves what the rules see.
    Vec2 shake{0, 0};

    // The first active camera of the loaded scenes, or null.
    static Camera* Main();

    // Width over height of the view: the project's reference resolution.
    [[nodiscard]] static float Aspect();
    [[nodiscard]] WorldBox ViewBox() const;
    // Canvas pixels (reference resolution, origin bottom-left) and world points.
    [[nodiscard]] Vec2 WorldToCanvas(Vec2 world) const;
    [[nodiscard]] Vec2 CanvasToWorld(Vec2 canvas) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace engine
