/*
 * Forwards guide shapes as straight strokes to the list the debug overlay is collecting into, and
 * drops them when there is no runtime, no overlay or no such list. Circles and boxes are broken
 * down into lines as wide as the overlay's stroke width.
 */
#include "platform/render/Guides.hpp"

#include <cmath>

#include "platform/object/Runtime.hpp"
#include "platform/render/DebugOverlay.hpp"

namespace engine::guides {

namespace {
DebugOverlay* Target() {
    if (!Runtime::Exists()) return nullptr;
    DebugOverlay* o = Runtime::Get().GetSystem<DebugOverlay>();
    return o != nullptr && o->Collecting() != nullptr ? o : nullptr;
}
}  // namespace

void Line(Vec2 from, Vec2 to, Color color) {
    if (DebugOverlay* o = Target()) o->Collecting()->Line(from, to, o->StrokeWidth(), color);
}

void Circle(Vec2 centre, float radius, Color color) {
    DebugOverlay* o = Target();
    // Written as a negation so that a NaN radius is refused along with zero and negative ones.
    if (o == nullptr || !(radius > 0)) return;
    constexpr int kSegments = 32;
    Vec2 prev = centre + Vec2{radius, 0};
    // Step 32 reaches a full turn, which closes the ring at its starting point.
    for (int i = 1; i <= kSegments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / kSegments;
        Vec2 p = centre + Vec2{std::cos(a) * radius, std::sin(a) * radius};
        o->Collecting()->Line(prev, p, o->StrokeWidth(), color);
        prev = p;
    }
}

void Box(Vec2 centre, Vec2 size, Color color) {
    Vec2 h = size * 0.5f;
    Line(centre + Vec2{-h.x, -h.y}, centre + Vec2{h.x, -h.y}, color);
    Line(centre + Vec2{h.x, -h.y}, centre + Vec2{h.x, h.y}, color);
    Line(centre + Vec2{h.x, h.y}, centre + Vec2{-h.x, h.y}, color);
    Line(centre + Vec2{-h.x, h.y}, centre + Vec2{-h.x, -h.y}, color);
}

}  // namespace engine::guides
