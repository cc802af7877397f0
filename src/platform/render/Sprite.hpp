#pragma once
// A picture asset: an SVG (rasterised by the drawing backend at the size it is drawn) or a PNG.
// Sizes are known without a display so visibility and layout work headless too.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Math.hpp"

namespace engine {

enum class SpriteDrawMode { Simple, Tiled, Sliced };

class Sprite final {
public:
    // World units per picture pixel: a 64-pixel terrain tile is one metre.
    static constexpr float kPixelsPerUnit = 64.0f;

    // Reads the picture's size (the SVG's width/height or viewBox, the PNG's header).
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, std::string& error);

    std::filesystem::path file;
    bool isSvg = false;
    std::string data;  // the file's bytes, rasterised on demand
    Vec2 pixelSize{};  // natural size in picture pixels
    // Bands kept unstretched when drawn sliced, in picture pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};

    // Natural size in world units.
    [[nodiscard]] Vec2 WorldSize() const { return pixelSize / kPixelsPerUnit; }
};

}  // namespace engine
