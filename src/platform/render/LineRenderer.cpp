/*
 * Keeps a list of points and draws it as separate straight segments, with an optional wider rim
 * beneath. Bounds and Draw both take their points through WorldPoint, so they agree on the space
 * the list is kept in.
 */
#include "platform/render/LineRenderer.hpp"

#include <algorithm>

#include "platform/object/GameObject.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list; shrinking drops points from the end.
    points.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < PositionCount()) points[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index >= 0 && index < PositionCount()) return points[static_cast<std::size_t>(index)];
    return {};
}

Vec2 LineRenderer::WorldPoint(int index) const {
    Vec3 p = GetPosition(index);
    return useWorldSpace ? p.XY() : GetTransform().TransformPoint(p).XY();
}

bool LineRenderer::Bounds(WorldBox& out) const {
    // Fewer than two points make no segment, so there is nothing to bound and out is left
    // untouched.
    if (points.size() < 2) return false;
    out.min = out.max = WorldPoint(0);
    for (int i = 1; i < PositionCount(); ++i) {
        Vec2 p = WorldPoint(i);
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    // Half the strip plus the rim: width 0.1 with outlineWidth 0.05 grows the box by 0.1 on each
    // side. A negative outline counts as zero, in step with Draw, which then skips the rim.
    float h = width * 0.5f + std::max(outlineWidth, 0.0f);
    out.min -= Vec2{h, h};
    out.max += Vec2{h, h};
    return true;
}

void LineRenderer::Draw(DrawList& list) const {
    if (outlineWidth > 0) {
        // The rim goes down first, whole, so the strip's joints are never crossed by it; it also
        // runs past both ends so the ends are rimmed like the sides.
        const float rim = width + 2 * outlineWidth;
        for (int i = 0; i + 1 < PositionCount(); ++i) {
            const Vec2 from = WorldPoint(i);
            const Vec2 to = WorldPoint(i + 1);
            // Lengthens the segment by outlineWidth at both ends, as the doubled outlineWidth in
            // rim widens it on both sides.
            const Vec2 along = (to - from).Normalized() * outlineWidth;
            list.Line(from - along, to + along, rim, outlineColor);
        }
    }
    for (int i = 0; i + 1 < PositionCount(); ++i) list.Line(WorldPoint(i), WorldPoint(i + 1), width, color);
}

SILKLINE_COMPONENT(LineRenderer) {
    SILKLINE_FIELD(points);
    SILKLINE_FIELD(useWorldSpace);
    SILKLINE_FIELD(width);
    SILKLINE_FIELD(color);
    SILKLINE_FIELD(outlineWidth);
    SILKLINE_FIELD(outlineColor);
    SILKLINE_FIELD(sortingOrder);
}

}  // namespace engine
