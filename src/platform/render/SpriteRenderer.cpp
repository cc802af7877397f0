#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cstring>

#include "platform/object/GameObject.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

namespace {
bool BoundsOf(const DrawAffine& t, Vec2 min, Vec2 max, WorldBox& out) {
    Vec2 c[4] = {t.Apply(min), t.Apply({max.x, min.y}), t.Apply(max), t.Apply({min.x, max.y})};
    out.min = out.max = c[0];
    for (const Vec2& p : c) {
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    return true;
}
}  // namespace

Vec2 SpriteRenderer::LocalSize() const {
    if (drawMode != SpriteDrawMode::Simple) return size;
    return sprite ? sprite.Get()->WorldSize() : Vec2{};
}

bool SpriteRenderer::IsDrawn() const {
    return enabled && sprite && Renderer::IsDrawn();
}

namespace {
// Compared as bits, so a size that is not a number is worked out as before, not taken as new.
bool SameBits(Vec2 a, Vec2 b) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    static_assert(sizeof(Vec2) == sizeof x);
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
}  // namespace

bool SpriteRenderer::Bounds(WorldBox& out) const {
    const Sprite* picture = sprite.Get();
    if (picture == nullptr) return false;
    // The drawn size follows from what it is read from, so that is what the kept box is held to:
    // the visibility pass asks every frame, and the division can wait for a change.
    const bool simple = drawMode == SpriteDrawMode::Simple;
    const Vec2 source = simple ? picture->pixelSize : size;
    const Transform& t = Object().transform;
    if (boundsKept_ && boundsMoves_ == t.MoveCount() && boundsSimple_ == simple &&
        SameBits(source, boundsSource_)) {
        out = bounds_;
        return true;
    }
    const Vec2 half = LocalSize() * 0.5f;
    BoundsOf(DrawAffine::FromMat4(t.LocalToWorld()), -half, half, out);
    boundsKept_ = true;
    boundsMoves_ = t.MoveCount();  // counted after the matrix was read
    boundsSimple_ = simple;
    boundsSource_ = source;
    bounds_ = out;
    return true;
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Sprite* s = sprite.Get();
    if (s == nullptr) return;
    DrawAffine t = DrawAffine::FromMat4(GetTransform().LocalToWorld());
    Vec2 half = LocalSize() * 0.5f;
    switch (drawMode) {
        case SpriteDrawMode::Simple:
            list.Simple(*s, t, -half, half, color, flipX, flipY);
            break;
        case SpriteDrawMode::Tiled:
            list.Tiled(*s, t, -half, half, s->WorldSize(), {}, color, flipX, flipY);
            break;
        case SpriteDrawMode::Sliced:
            list.Sliced(*s, t, -half, half, 1.0f / Sprite::kPixelsPerUnit, color, half.x + 1.0f);
            break;
    }
}

// Shared by the other world renderers.
bool WorldBoundsOf(const DrawAffine& t, Vec2 min, Vec2 max, WorldBox& out) {
    return BoundsOf(t, min, max, out);
}

SILKLINE_COMPONENT(SpriteRenderer) {
    SILKLINE_FIELD(sprite);
    SILKLINE_FIELD(color);
    SILKLINE_FIELD(flipX);
    SILKLINE_FIELD(flipY);
    SILKLINE_FIELD(drawMode);
    SILKLINE_FIELD(size);
    SILKLINE_FIELD(sortingOrder);
    SILKLINE_FIELD(enabled);
}

}  // namespace engine
