#pragma once
// A textured rectangle whose texture repeats and scrolls: the backgrounds move their offset.

#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/AssetRef.hpp"

namespace engine {

class QuadRenderer final : public Renderer {
public:
    AssetRef<Sprite> texture;
    Vec2 size{1, 1};           // world units
    Vec2 textureOffset{0, 0};  // in repeats of the texture; 1 is one whole picture
    Vec2 textureScale{1, 1};   // repeats across the quad
    Color color = Color::White();

    bool Bounds(WorldBox& out) const override;
    void Draw(DrawList& list) const override;
};

}  // namespace engine
