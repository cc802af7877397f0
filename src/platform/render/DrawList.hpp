#pragma once
// What one frame draws, as plain data: textured or plain quads with their four corners in the
// list's space (world units, or canvas pixels for the UI), and texts in canvas boxes. Renderers
// fill lists without any display; the SDL backend turns them into pixels.

#include <array>
#include <string>
#include <vector>

#include "platform/base/Math.hpp"
#include "platform/ui/CanvasRect.hpp"

namespace engine {

class Sprite;
class Font;
enum class TextAlign;

// p' = (a x + c y + tx, b x + d y + ty)
struct DrawAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static DrawAffine FromMat4(const Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }
    static DrawAffine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static DrawAffine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    [[nodiscard]] Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after o
    DrawAffine operator*(const DrawAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // How much lengths grow, on average over both axes.
    [[nodiscard]] float LengthScale() const;
};

struct DrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    // Quads: corners counter-clockwise from the bottom-left of the piece, with the picture
    // coordinates at each corner (0..1, v up). No sprite: a plain quad of the colour.
    const Sprite* sprite = nullptr;
    int rasterWidth = 0;  // the whole picture's size in screen pixels, for rasterising SVGs
    int rasterHeight = 0;
    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> uvs{};
    Color color = Color::White();
    // Texts
    std::string text;
    const Font* font = nullptr;
    float textSize = 0;
    CanvasRect box{};
    TextAlign align{};
};

class DrawList final {
public:
    // Screen pixels per unit of this list's space (world unit or canvas pixel); SVGs are
    // rasterised for it.
    float pixelsPerUnit = 1;
    std::vector<DrawItem> items;

    void Clear() { items.clear(); }

    // A plain rectangle [min, max] of local space carried by toList.
    void Solid(const DrawAffine& toList, Vec2 min, Vec2 max, Color color);
    // Any four corners, already in list space.
    void SolidQuad(const std::array<Vec2, 4>& corners, Color color);
    // A straight stroke of the given width (list units).
    void Line(Vec2 from, Vec2 to, float width, Color color);
    // The part [uvMin, uvMax] of the picture stretched over [min, max].
    void Picture(const Sprite& sprite, const DrawAffine& toList, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                 Color color);
    // The whole picture over [min, max], flipped as asked.
    void Simple(const Sprite& sprite, const DrawAffine& toList, Vec2 min, Vec2 max, Color color, bool flipX,
                bool flipY);
    // Nine pieces: the borders keep pictureUnit local units per picture pixel, the middle stretches.
    // Everything right of clipMaxX is cut away (for filled bars).
    void Sliced(const Sprite& sprite, const DrawAffine& toList, Vec2 min, Vec2 max, float pictureUnit,
                Color color, float clipMaxX);
    // The picture repeated from min in tiles of tileSize, starting at the picture point offset
    // (in repeats); partial tiles at the far edges are cut.
    void Tiled(const Sprite& sprite, const DrawAffine& toList, Vec2 min, Vec2 max, Vec2 tileSize, Vec2 offset,
               Color color, bool flipX = false, bool flipY = false);
    void Text(const std::string& text, const Font* font, float size, const CanvasRect& box, TextAlign align,
              Color color);

private:
    void Piece(const Sprite& sprite, const DrawAffine& toList, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
               Color color, Vec2 pictureSizeInList);
};

}  // namespace engine
