#pragma once
// A strip through a list of points, in the object's space or the world's.

#include <vector>

#include "platform/render/Renderer.hpp"

namespace engine {

class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = false;
    float width = 0.1f;  // world units
    Color color = Color::White();
    // A darker rim drawn under the strip so a pale line still reads against a pale sky; it
    // reaches outlineWidth beyond the strip on each side (0: none).
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    [[nodiscard]] int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count);
    // Ignores indices outside the list.
    void SetPosition(int index, Vec3 position);
    [[nodiscard]] Vec3 GetPosition(int index) const;
    // The point in world space, whichever space the list is kept in.
    [[nodiscard]] Vec2 WorldPoint(int index) const;

    bool Bounds(WorldBox& out) const override;
    void Draw(DrawList& list) const override;
};

}  // namespace engine
