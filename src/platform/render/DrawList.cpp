/*
 * Turns drawing requests into DrawItems appended to a list, so later items follow earlier ones.
 * Solid and Line end in SolidQuad, while Picture, Simple, Sliced and Tiled work out rectangles and
 * picture coordinates and leave the rest to Piece. Piece applies the transform and picks the
 * raster size from the whole picture's extent, not the part shown. Items hold plain pointers to
 * sprites and fonts, which must stay alive as long as the items are used.
 */
#include "platform/render/DrawList.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.hpp"

namespace engine {

// The root of the determinant's size, so mirroring does not matter: scales of 2 and 8 give 4.
float DrawAffine::LengthScale() const {
    return std::sqrt(std::fabs(a * d - b * c));
}

namespace {
int RasterSize(float v) {
    // Clamped while still a float: a huge or NaN size has no int to become.
    if (!(v > 1.0f)) return 1;
    // The small deduction keeps rounding noise from adding a pixel: 64.005 gives 64, not 65.
    return static_cast<int>(std::ceil(std::min(v, 4096.0f) - 0.01f));
}
}  // namespace

void DrawList::SolidQuad(const std::array<Vec2, 4>& corners, Color color) {
    if (color.a <= 0) return;
    DrawItem it;
    it.corners = corners;
    it.color = color;
    items.push_back(std::move(it));
}

void DrawList::Solid(const DrawAffine& t, Vec2 min, Vec2 max, Color color) {
    SolidQuad({t.Apply(min), t.Apply({max.x, min.y}), t.Apply(max), t.Apply({min.x, max.y})}, color);
}

void DrawList::Line(Vec2 from, Vec2 to, float width, Color color) {
    Vec2 d = (to - from).Normalized();
    if (d.SqrLength() == 0) return;
    // Half the width, at right angles to the stroke. From (0, 0) to (10, 0) at width 2, the quad
    // spans y from -1 to 1.
    Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
    SolidQuad({from - n, to - n, to + n, from + n}, color);
}

void DrawList::Piece(const Sprite& sprite, const DrawAffine& t, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                     Color color, Vec2 pictureSizeInList) {
    // Empty rectangles end here, so Sliced can pass zero-width borders without checking them.
    if (color.a <= 0 || max.x <= min.x || max.y <= min.y) return;
    DrawItem it;
    it.sprite = &sprite;
    float screen = pixelsPerUnit * t.LengthScale();
    it.rasterWidth = RasterSize(pictureSizeInList.x * screen);
    it.rasterHeight = RasterSize(pictureSizeInList.y * screen);
    it.corners = {t.Apply(min), t.Apply({max.x, min.y}), t.Apply(max), t.Apply({min.x, max.y})};
    it.uvs = {uvMin, Vec2{uvMax.x, uvMin.y}, uvMax, Vec2{uvMin.x, uvMax.y}};
    it.color = color;
    items.push_back(std::move(it));
}

void DrawList::Picture(const Sprite& sprite, const DrawAffine& t, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                       Color color) {
    Vec2 span = uvMax - uvMin;
    // Scales the part back up to the full picture: 50 units showing u from 0.25 to 0.75 mean a
    // picture 100 wide. Flipped coordinates give a negative span, hence the absolute value.
    Vec2 whole{span.x != 0 ? std::fabs((max.x - min.x) / span.x) : 0,
               span.y != 0 ? std::fabs((max.y - min.y) / span.y) : 0};
    Piece(sprite, t, min, max, uvMin, uvMax, color, whole);
}

void DrawList::Simple(const Sprite& sprite, const DrawAffine& t, Vec2 min, Vec2 max, Color color, bool flipX,
                      bool flipY) {
    // Flipping swaps the picture coordinates and leaves the corners in place, so their order stays
    // counter-clockwise.
    Vec2 uvMin{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f};
    Vec2 uvMax{flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f};
    Piece(sprite, t, min, max, uvMin, uvMax, color, max - min);
}

void DrawList::Sliced(const Sprite& sprite, const DrawAffine& t, Vec2 min, Vec2 max, float unit, Color color,
                      float clipMaxX) {
    const Vec2 px = sprite.pixelSize;
    if (px.x <= 0 || px.y <= 0) return;
    Vec2 size = max - min;
    // Borders shrink together when the rectangle is smaller than both of them.
    float l = sprite.border[0] * unit;
    float b = sprite.border[1] * unit;
    float r = sprite.border[2] * unit;
    float tp = sprite.border[3] * unit;
    if (l + r > size.x && l + r > 0) {
        // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, leaving no middle column.
        float k = size.x / (l + r);
        l *= k;
        r *= k;
    }
    if (b + tp > size.y && b + tp > 0) {
        float k = size.y / (b + tp);
        b *= k;
        tp *= k;
    }
    const float xs[4] = {min.x, min.x + l, max.x - r, max.x};
    const float ys[4] = {min.y, min.y + b, max.y - tp, max.y};
    // Picture coordinates use the unshrunk borders, so a shrunken border is squeezed rather than
    // cropped.
    const float us[4] = {0, sprite.border[0] / px.x, 1 - sprite.border[2] / px.x, 1};
    const float vs[4] = {0, sprite.border[1] / px.y, 1 - sprite.border[3] / px.y, 1};
    Vec2 whole = px * unit;
    for (int iy = 0; iy < 3; ++iy) {
        for (int ix = 0; ix < 3; ++ix) {
            float x0 = xs[ix];
            float x1 = xs[ix + 1];
            float u0 = us[ix];
            float u1 = us[ix + 1];
            if (x0 >= clipMaxX) continue;
            if (x1 > clipMaxX) {
                // Cuts the picture in step with the piece: x from 0 to 10 clipped at 4 keeps 0.4
                // of the u range. This must precede the change to x1, since it divides by the
                // uncut width.
                u1 = u0 + (u1 - u0) * (clipMaxX - x0) / (x1 - x0);
                x1 = clipMaxX;
            }
            Piece(sprite, t, {x0, ys[iy]}, {x1, ys[iy + 1]}, {u0, vs[iy]}, {u1, vs[iy + 1]}, color, whole);
        }
    }
}

void DrawList::Tiled(const Sprite& sprite, const DrawAffine& t, Vec2 min, Vec2 max, Vec2 tile, Vec2 offset,
                     Color color, bool flipX, bool flipY) {
    // Tiles this small would also leave the loops below barely advancing, or not at all.
    if (tile.x <= 1e-6f || tile.y <= 1e-6f) return;
    Vec2 size = max - min;
    // Too many pieces would stall the frame; a vast area gets drawn stretched instead.
    if (size.x / tile.x * (size.y / tile.y) > 20000) {
        Piece(sprite, t, min, max, {0, 0}, {1, 1}, color, size);
        return;
    }
    // Keeps only the fraction of a repeat, also for negative offsets: -0.25 becomes 0.75.
    float ox = offset.x - std::floor(offset.x);
    float oy = offset.y - std::floor(offset.y);
    // Starts at or before the edge and trims. With min 0, max 10, tile 4 and offset 0.25, tiles
    // begin at -1, 3 and 7; the first shows v from 0.25 to 1, the last from 0 to 0.75. The margin
    // at the end avoids a sliver from rounding.
    for (float y = min.y - oy * tile.y; y < max.y - 1e-6f; y += tile.y) {
        float y0 = std::max(y, min.y);
        float y1 = std::min(y + tile.y, max.y);
        float v0 = (y0 - y) / tile.y;
        float v1 = (y1 - y) / tile.y;
        if (flipY) {
            // Mirrored within the tile, so a trimmed tile shows the matching part of the flipped
            // picture.
            v0 = 1 - v0;
            v1 = 1 - v1;
        }
        for (float x = min.x - ox * tile.x; x < max.x - 1e-6f; x += tile.x) {
            float x0 = std::max(x, min.x);
            float x1 = std::min(x + tile.x, max.x);
            float u0 = (x0 - x) / tile.x;
            float u1 = (x1 - x) / tile.x;
            if (flipX) {
                u0 = 1 - u0;
                u1 = 1 - u1;
            }
            // Passing the full tile size gives trimmed tiles the same raster size as whole ones.
            Piece(sprite, t, {x0, y0}, {x1, y1}, {u0, v0}, {u1, v1}, color, tile);
        }
    }
}

void DrawList::Text(const std::string& text, const Font* font, float size, const CanvasRect& box,
                    TextAlign align, Color color) {
    // A null font is not turned away here and travels on in the item.
    if (text.empty() || color.a <= 0 || size <= 0) return;
    DrawItem it;
    it.kind = DrawItem::Kind::Text;
    it.text = text;
    it.font = font;
    it.textSize = size;
    it.box = box;
    it.align = align;
    it.color = color;
    items.push_back(std::move(it));
}

}  // namespace engine
