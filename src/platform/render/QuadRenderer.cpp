/*
 * Draws a rectangle centred on the object's origin and placed by its transform: a flat colour when
 * the texture yields no sprite, otherwise a repeated picture. Bounds and Draw start from the same
 * half size and matrix, so the culling box follows what is painted.
 */
#include "platform/render/QuadRenderer.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

bool WorldBoundsOf(const DrawAffine& t, Vec2 min, Vec2 max, WorldBox& out);

bool QuadRenderer::Bounds(WorldBox& out) const {
    Vec2 half = size * 0.5f;
    return WorldBoundsOf(DrawAffine::FromMat4(GetTransform().LocalToWorld()), -half, half, out);
}

void QuadRenderer::Draw(DrawList& list) const {
    DrawAffine t = DrawAffine::FromMat4(GetTransform().LocalToWorld());
    Vec2 half = size * 0.5f;
    const Sprite* s = texture.Get();
    if (s == nullptr) {
        list.Solid(t, -half, half, color);
        return;
    }
    // textureScale repeats across the quad; textureOffset slides the picture by whole repeats per 1.
    Vec2 reps{textureScale.x != 0 ? std::fabs(textureScale.x) : 1.0f,
              textureScale.y != 0 ? std::fabs(textureScale.y) : 1.0f};
    // A width of 6 with textureScale.x of -3 gives 3 repeats, each 2 wide; the sign only reaches
    // Tiled's last arguments. A zero scale counts as one repeat, which avoids dividing by zero.
    Vec2 tile{size.x / reps.x, size.y / reps.y};
    list.Tiled(*s, t, -half, half, tile, textureOffset, color, textureScale.x < 0, textureScale.y < 0);
}

SILKLINE_COMPONENT(QuadRenderer) {
    SILKLINE_FIELD(texture);
    SILKLINE_FIELD(size);
    SILKLINE_FIELD(textureOffset);
    SILKLINE_FIELD(textureScale);
    SILKLINE_FIELD(color);
    SILKLINE_FIELD(sortingOrder);
}

}  // namespace engine
