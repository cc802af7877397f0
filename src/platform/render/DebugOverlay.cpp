/*
 * Draws debugging guides into the world list and a frame time readout into the UI list. Build sets
 * the stroke width first, then draws physics outlines, rays and circles, then lets active
 * components add their own guides. The guide calls find their target through collecting_, which is
 * set only for that stretch of Build.
 */
#include "platform/render/DebugOverlay.hpp"

#include <cstdio>

#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Guides.hpp"
#include "platform/ui/UIText.hpp"

namespace engine {

// The first sample is taken whole, later ones weigh a tenth: 16 ms followed by 26 ms reads 17 ms.
void DebugOverlay::SetFrameTime(float seconds) {
    // Smoothed a little so the number can be read.
    frameTime_ = frameTime_ <= 0 ? seconds : frameTime_ * 0.9f + seconds * 0.1f;
}

void DebugOverlay::OnInput() {
    if (Physics2D::Installed()) Physics2D::SetCastRecording(enabled);
}

void DebugOverlay::Build(DrawList& world, DrawList& ui) {
    // Two screen pixels in world units: 0.02 at 100 pixels per unit.
    stroke_ = world.pixelsPerUnit > 0 ? 2.0f / world.pixelsPerUnit : 0.02f;
    if (Physics2D::Installed()) {
        for (const DebugOutline& o : Physics2D::DebugOutlines()) {
            Color c = o.trigger ? Color{1.0f, 0.6f, 0.1f, 1}
                                : (!o.hasBody
                                       ? Color{0.3f, 1.0f, 0.4f, 1}
                                       : (o.awake ? Color{0.4f, 0.8f, 1.0f, 1} : Color{0.5f, 0.5f, 0.7f, 1}));
            std::size_t n = o.points.size();
            for (std::size_t i = 0; i + 1 < n; ++i) world.Line(o.points[i], o.points[i + 1], stroke_, c);
            // Two points are already joined by the loop above, so closing needs at least three.
            if (o.closed && n > 2) world.Line(o.points[n - 1], o.points[0], stroke_, c);
        }
        for (const DebugRay& r : Physics2D::DebugRays()) {
            world.Line(r.from, r.hit ? r.hitPoint : r.to, stroke_,
                       r.hit ? Color{1, 0.2f, 0.2f, 1} : Color{1, 1, 1, 0.7f});
            // The stretch beyond the hit stays faintly visible, showing how far the cast would
            // have reached.
            if (r.hit) world.Line(r.hitPoint, r.to, stroke_, Color{1, 1, 1, 0.25f});
        }
        collecting_ = &world;
        for (const DebugCircle& c : Physics2D::DebugCircles()) {
            guides::Circle(c.center, c.radius, c.hit ? Color{1, 0.2f, 0.2f, 1} : Color{1, 1, 1, 0.7f});
        }
    }
    // Set again because the assignment above is skipped when physics is not installed.
    collecting_ = &world;
    auto comps = runtime_->AllComponents();
    for (Component* c : comps) {
        if (c != nullptr && c->IsActiveAndEnabled()) HookAccess::DrawGuides(*c);
    }
    collecting_ = nullptr;

    char text[64];
    // Until a frame has been measured, the game's own step stands in; 0.02 s reads 20.0 ms and 50
    // fps.
    float ms = frameTime_ > 0 ? frameTime_ : runtime_->time.deltaTime;
    std::snprintf(text, sizeof text, "%.1f ms  %.0f fps", static_cast<double>(ms * 1000.0f),
                  ms > 0 ? static_cast<double>(1.0f / ms) : 0.0);
    Vec2 ref = runtime_->project.referenceResolution;
    CanvasRect box{{8, ref.y - 40}, {300, 32}};
    ui.Solid(DrawAffine{}, box.min, box.Max(), {0, 0, 0, 0.55f});
    std::string err;
    ui.Text(text, Font::Default(err).get(), 22, box, TextAlign::Left, {1, 1, 0.4f, 1});
}

}  // namespace engine
