#pragma once
// A picture in the world, centred on its object and following its transform, mirroring included.

#include <cstdint>

#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/AssetRef.hpp"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    AssetRef<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};      // world units, used by Tiled and Sliced
    bool enabled = true;  // a hidden renderer draws nothing and is not in view

    // The drawn size in local units: the picture's natural size, or size when tiled or sliced.
    [[nodiscard]] Vec2 LocalSize() const;
    [[nodiscard]] bool IsDrawn() const override;
    bool Bounds(WorldBox& out) const override;
    void Draw(DrawList& list) const override;

private:
    // The box last worked out and what it came from (the transform's move count, the size it was
    // read from: the picture's in pixels, or size): the visibility pass asks every frame, and most
    // pictures of a level stand still.
    mutable bool boundsKept_ = false;
    mutable bool boundsSimple_ = false;
    mutable std::uint64_t boundsMoves_ = 0;
    mutable Vec2 boundsSource_;
    mutable WorldBox bounds_;
};

}  // namespace engine
