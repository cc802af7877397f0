/*
 * Builds a frame as four draw lists with two transforms, then paints them through the backend.
 * BuildFrame fills the lists from the letterbox, the main camera, the renderers in view, the UI
 * and the debug overlay; DrawFrame paints world, UI, overlay world and overlay UI in that order,
 * so later lists cover earlier ones. OnDraw joins the two and presents the result, and does
 * nothing until UseWindow has been given a window with a renderer.
 */
#include "platform/render/RenderSystem.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/host/Window.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DebugOverlay.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Visibility.hpp"
#include "platform/ui/PointerRouter.hpp"

namespace engine {

RenderSystem::RenderSystem(PresentationMode mode) : mode_(mode) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::BuildFrame(const Letterbox& box, FrameLists& out) const {
    const float s = box.scale;
    const Vec2 ref = box.reference;
    // Canvas y grows upwards and screen y downwards, hence -s: with scale 2 and a reference height
    // of 100, canvas y 0 lands at box.y + 200 and y 100 at box.y.
    out.canvasToScreen = {s, 0, 0, -s, box.x, box.y + s * ref.y};
    out.ui.pixelsPerUnit = s;
    out.overlayUi.pixelsPerUnit = s;

    Camera* cam = Camera::Main();
    // Without a usable camera the world list stays empty, but the UI is still built.
    if (cam != nullptr && cam->orthographicSize > 0) {
        out.background = cam->backgroundColor;
        // A reference height of 720 and an orthographicSize of 5 give 72 canvas pixels per unit.
        // The offsets below then put the shaken camera position c in the middle of the box.
        float k = ref.y / (2 * cam->orthographicSize);  // canvas pixels per world unit
        Vec2 c = cam->GetTransform().Position().XY() + cam->shake;
        out.worldToScreen = {
            s * k, 0, 0, -s * k, box.x + s * (ref.x * 0.5f - k * c.x), box.y + s * (ref.y * 0.5f + k * c.y)};
        out.world.pixelsPerUnit = s * k;
        out.overlayWorld.pixelsPerUnit = s * k;

        std::vector<const Renderer*> drawn;
        WorldBox view = cam->ViewBox();
        // The culling box moves by the same shake as worldToScreen, so what the shake brings into
        // sight is not culled.
        view.min += cam->shake;
        view.max += cam->shake;
        auto consider = [&](const Renderer* r) {
            if (!r->IsActiveAndEnabled() || !r->IsDrawn()) return;
            WorldBox b;
            if (r->Bounds(b) && b.Overlaps(view)) drawn.push_back(r);
        };
        if (const auto* visibility = runtime_->GetSystem<VisibilitySystem>()) {
            // It keeps the renderers that are on, in creation order.
            for (const Renderer* r : visibility->Renderers()) consider(r);
        } else {
            for (Component* comp : runtime_->AllComponents()) {
                if (comp == nullptr || !comp->IsActiveAndEnabled()) continue;
                if (auto* r = dynamic_cast<const Renderer*>(comp)) consider(r);
            }
        }
        // Stable, so renderers with equal sortingOrder keep the order they were collected in.
        std::stable_sort(drawn.begin(), drawn.end(), [](const Renderer* a, const Renderer* b) {
            return a->sortingOrder < b->sortingOrder;
        });
        for (const Renderer* r : drawn) r->Draw(out.world);
    }
    BuildUIDrawList(*runtime_, out.ui);
    if (auto* overlay = runtime_->GetSystem<DebugOverlay>(); overlay != nullptr && overlay->enabled) {
        overlay->Build(out.overlayWorld, out.overlayUi);
    }
}

void RenderSystem::DrawFrame(RenderBackend& backend, const Letterbox& box, const FrameLists& f) {
    backend.Begin(box.x, box.y, box.reference.x * box.scale, box.reference.y * box.scale, f.background);
    backend.Draw(f.world, f.worldToScreen);
    backend.Draw(f.ui, f.canvasToScreen);
    backend.Draw(f.overlayWorld, f.worldToScreen);
    backend.Draw(f.overlayUi, f.canvasToScreen);
    backend.End();
}

void RenderSystem::UseWindow(Window* window) {
    window_ = window;
    // Destroys the old backend's cached textures, so the previous window's SDL renderer must still
    // exist at this point.
    backend_.reset();
    if (window_ != nullptr && window_->Renderer() != nullptr)
        backend_ = std::make_unique<RenderBackend>(window_->Renderer());
}

void RenderSystem::OnDraw() {
    if (window_ == nullptr || !backend_) return;
    Letterbox box = window_->DrawBox();
    FrameLists frame;
    BuildFrame(box, frame);
    DrawFrame(*backend_, box, frame);
    SDL_RenderPresent(window_->Renderer());
}

}  // namespace engine
