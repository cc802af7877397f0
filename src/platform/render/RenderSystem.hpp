#pragma once
// The drawing phase: the world as the main camera sees it (renderers by sortingOrder, then in
// creation order), the canvases over it, the debug overlay over everything. The lists are built
// without a display; a backend draws them into the window or a screenshot.

#include <memory>

#include "platform/host/Presentation.hpp"
#include "platform/object/System.hpp"
#include "platform/render/DrawList.hpp"

struct SDL_Renderer;

namespace engine {

class Camera;
class RenderBackend;
class Window;
struct Letterbox;

struct FrameLists {
    DrawList world;
    DrawList ui;
    DrawList overlayWorld;
    DrawList overlayUi;
    Color background = Color::Black();
    DrawAffine worldToScreen;
    DrawAffine canvasToScreen;
};

class RenderSystem final : public System {
public:
    explicit RenderSystem(PresentationMode mode);
    ~RenderSystem() override;

    // Builds everything one frame draws for a canvas placed by box on the target.
    void BuildFrame(const Letterbox& box, FrameLists& out) const;
    // Draws a built frame with an SDL renderer.
    static void DrawFrame(RenderBackend& backend, const Letterbox& box, const FrameLists& frame);

    // The window to draw into each frame (windowed runs).
    void UseWindow(Window* window);
    void OnDraw() override;

    [[nodiscard]] PresentationMode Mode() const { return mode_; }

private:
    PresentationMode mode_;
    Window* window_ = nullptr;
    std::unique_ptr<RenderBackend> backend_;
};

}  // namespace engine
