#include "platform/render/RenderBackend.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/base/Log.hpp"
#include "platform/render/Font.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/UIText.hpp"

namespace engine {

namespace {
// Textures unused for this many frames are let go (a camera zoom leaves old sizes behind).
constexpr std::uint64_t kKeepFrames = 120;

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f));
}
}  // namespace

RenderBackend::RenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() == 0) {  // counted: every backend starts and stops its own use
        ttf_ = true;
    } else {
        Report(std::string("text cannot be drawn: ") + TTF_GetError());
    }
}

RenderBackend::~RenderBackend() {
    for (auto& [k, c] : pictures_) SDL_DestroyTexture(c.texture);
    for (auto& [k, c] : texts_) SDL_DestroyTexture(c.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

void RenderBackend::Report(const std::string& error) {
    lastError_ = error;
    if (reported_.emplace(error, true).second) LogError(error);
}

void RenderBackend::Begin(float x, float y, float w, float h, Color bg) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect view{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                  static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h))};
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderFillRect(renderer_, &view);
    view_ = {static_cast<float>(view.x), static_cast<float>(view.y), static_cast<float>(view.w),
             static_cast<float>(view.h)};
    // Nothing spills into the letterbox bars.
    SDL_RenderSetClipRect(renderer_, &view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

namespace {
// Where the picture fully covers what is behind it: per row, the longest run of opaque pixels.
// Found once, when the picture is rasterised; blending costs the software renderer a read of every
// pixel under the copy, and a picture with soft edges is often opaque over most of its area.
std::vector<std::pair<int, int>> OpaqueRuns(SDL_Surface* surface) {
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(std::max(surface->h, 0)), {0, -1});
    if (SDL_HasColorKey(surface) == SDL_TRUE) return runs;
    if (surface->format->Amask == 0 && surface->format->palette == nullptr) {
        for (auto& r : runs) r = {0, surface->w - 1};
        return runs;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return runs;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        auto& best = runs[static_cast<std::size_t>(y)];
        for (int x = 0; x < argb->w;) {
            if ((row[x] >> 24) != 0xFFu) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < argb->w && (row[end + 1] >> 24) == 0xFFu) ++end;
            if (end - x > best.second - best.first) best = {x, end};
            x = end + 1;
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return runs;
}

// Whether every pixel of the part src of the picture is opaque.
bool OpaqueWithin(const std::vector<std::pair<int, int>>& runs, const SDL_Rect& src) {
    if (src.y < 0 || src.y + src.h > static_cast<int>(runs.size())) return false;
    for (int y = src.y; y < src.y + src.h; ++y) {
        const auto& r = runs[static_cast<std::size_t>(y)];
        if (src.x < r.first || src.x + src.w - 1 > r.second) return false;
    }
    return true;
}
}  // namespace

RenderBackend::Cached RenderBackend::FromSurface(SDL_Surface* surface) {
    Cached c;
    if (surface == nullptr) return c;
    c.opaqueRuns = OpaqueRuns(surface);
    c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    c.width = surface->w;
    c.height = surface->h;
    SDL_FreeSurface(surface);
    if (c.texture != nullptr) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    return c;
}

RenderBackend::Cached* RenderBackend::Picture(const DrawItem& item) {
    const Sprite& s = *item.sprite;
    // PNGs are used at their own size; SVGs are rasterised at the size they are drawn.
    int w = 0;
    int h = 0;
    if (s.isSvg && s.pixelSize.x > 0 && s.pixelSize.y > 0) {
        // SDL_image keeps the picture's proportions, so ask for the size that covers both drawn
        // dimensions; a squashed picture is then only ever scaled down, never blurred.
        float k = std::max(static_cast<float>(item.rasterWidth) / s.pixelSize.x,
                           static_cast<float>(item.rasterHeight) / s.pixelSize.y);
        k = std::min(k, 4096.0f / std::max(s.pixelSize.x, s.pixelSize.y));
        w = std::max(1, static_cast<int>(std::lround(s.pixelSize.x * k)));
        h = std::max(1, static_cast<int>(std::lround(s.pixelSize.y * k)));
    }
    auto key = std::make_tuple(s.file.string(), w, h);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        SDL_RWops* rw = SDL_RWFromConstMem(s.data.data(), static_cast<int>(s.data.size()));
        SDL_Surface* surface = s.isSvg ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
        if (rw != nullptr) SDL_RWclose(rw);  // neither loader closes the stream
        if (surface == nullptr) Report("cannot draw the picture " + s.file.string() + ": " + IMG_GetError());
        Cached c = FromSurface(surface);
        it = pictures_.emplace(key, c).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture != nullptr ? &it->second : nullptr;
}

TTF_Font* RenderBackend::FontAt(const Font* font, int pixels) {
    if (!ttf_ || font == nullptr) {
        if (font == nullptr) Report("text cannot be drawn: no font is installed (fonts-dejavu-core)");
        return nullptr;
    }
    auto key = std::make_pair(font->file.string(), pixels);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        TTF_Font* f = TTF_OpenFont(key.first.c_str(), pixels);
        if (f == nullptr) Report("cannot open the font " + key.first + ": " + TTF_GetError());
        it = fonts_.emplace(key, f).first;
    }
    return it->second;
}

RenderBackend::Cached* RenderBackend::TextLine(const Font* font, int pixels, const std::string& line) {
    auto key = std::make_tuple(font->file.string(), pixels, line);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Cached c;
        if (TTF_Font* f = FontAt(font, pixels)) {
            c = FromSurface(TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255}));
        }
        it = texts_.emplace(key, c).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture != nullptr ? &it->second : nullptr;
}

void RenderBackend::DrawText(const DrawItem& item, const DrawAffine& toScreen) {
    Vec2 a = toScreen.Apply(item.box.min);
    Vec2 b = toScreen.Apply(item.box.Max());
    float left = std::min(a.x, b.x);
    float right = std::max(a.x, b.x);
    float top = std::min(a.y, b.y);
    float bottom = std::max(a.y, b.y);
    int pixels = std::max(1, static_cast<int>(std::lround(item.textSize * toScreen.LengthScale())));
    if (item.font == nullptr) {
        Report("text cannot be drawn: no font is installed (fonts-dejavu-core)");
        return;
    }
    TTF_Font* f = FontAt(item.font, pixels);
    if (f == nullptr) return;
    std::vector<std::string> lines;
    std::istringstream in(item.text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    float skip = static_cast<float>(TTF_FontLineSkip(f));
    float y = (top + bottom) * 0.5f - skip * static_cast<float>(lines.size()) * 0.5f;
    for (const std::string& l : lines) {
        if (!l.empty()) {
            if (Cached* c = TextLine(item.font, pixels, l)) {
                float w = static_cast<float>(c->width);
                float x = item.align == TextAlign::Left    ? left
                          : item.align == TextAlign::Right ? right - w
                                                           : (left + right - w) * 0.5f;
                SDL_SetTextureColorMod(c->texture, Byte(item.color.r), Byte(item.color.g),
                                       Byte(item.color.b));
                SDL_SetTextureAlphaMod(c->texture, Byte(item.color.a));
                SDL_FRect dst{x, y, w, static_cast<float>(c->height)};
                SDL_RenderCopyF(renderer_, c->texture, nullptr, &dst);
            }
        }
        y += skip;
    }
}

namespace {
bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}
float Sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}
}  // namespace

bool RenderBackend::Blit(const DrawItem& item, const std::array<Vec2, 4>& p, const Cached* picture,
                         SDL_Color col) {
    SDL_Texture* tex = picture != nullptr ? picture->texture : nullptr;
    // Upright rectangles go through the renderer's blitter, which is far quicker than its
    // triangle filler in software; anything turned goes through geometry.
    if (!Near(p[0].y, p[1].y) || !Near(p[1].x, p[2].x) || !Near(p[2].y, p[3].y) || !Near(p[3].x, p[0].x))
        return false;
    SDL_FRect dst{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::fabs(p[2].x - p[0].x),
                  std::fabs(p[2].y - p[0].y)};
    if (dst.w <= 0 || dst.h <= 0) return true;
    // Cut to the view here: the software renderer copies a stretched picture that crosses the
    // clip edge through a temporary surface, which costs more than drawing it.
    const float left = std::max(dst.x, view_.x);
    const float top = std::max(dst.y, view_.y);
    const float right = std::min(dst.x + dst.w, view_.x + view_.w);
    const float bottom = std::min(dst.y + dst.h, view_.y + view_.h);
    if (right <= left || bottom <= top) return true;
    // The cut's share of the rectangle, from its left and top edges.
    const float fx0 = (left - dst.x) / dst.w;
    const float fx1 = (right - dst.x) / dst.w;
    const float fy0 = (top - dst.y) / dst.h;
    const float fy1 = (bottom - dst.y) / dst.h;
    // Edges snap to whole pixels, so tiles that share an edge share it exactly (no seams).
    const float sl = std::round(left);
    const float st = std::round(top);
    dst = {sl, st, std::round(right) - sl, std::round(bottom) - st};
    if (dst.w <= 0 || dst.h <= 0) return true;
    if (tex == nullptr) {
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(renderer_, &dst);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const auto& uv = item.uvs;
    int flip = SDL_FLIP_NONE;
    if (Sign(p[1].x - p[0].x) * Sign(uv[1].x - uv[0].x) < 0) flip |= SDL_FLIP_HORIZONTAL;
    // Screen y grows downwards while picture v grows upwards in the lists.
    if (Sign(p[3].y - p[0].y) * Sign(uv[0].y - uv[3].y) < 0) flip |= SDL_FLIP_VERTICAL;
    float uA = std::min(uv[0].x, uv[1].x);
    float uB = std::max(uv[0].x, uv[1].x);
    float vA = 1.0f - std::max(uv[0].y, uv[3].y);
    float vB = 1.0f - std::min(uv[0].y, uv[3].y);
    // A mirrored copy shows the picture's far end at the rectangle's near edge.
    const bool mirrorX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool mirrorY = (flip & SDL_FLIP_VERTICAL) != 0;
    float u0 = uA + (uB - uA) * (mirrorX ? 1 - fx1 : fx0);
    float u1 = uA + (uB - uA) * (mirrorX ? 1 - fx0 : fx1);
    float v0 = vA + (vB - vA) * (mirrorY ? 1 - fy1 : fy0);
    float v1 = vA + (vB - vA) * (mirrorY ? 1 - fy0 : fy1);
    SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                 static_cast<int>(std::lround(v0 * static_cast<float>(th))), 0, 0};
    src.w = std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(tw))) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(v1 * static_cast<float>(th))) - src.y);
    // A part a pixel or two off the rectangle's size (edges snapped to whole pixels) is copied one
    // to one: the software renderer stretches through its slowest copy, and the picture would move
    // by less than that pixel.
    const int dw = static_cast<int>(dst.w);
    const int dh = static_cast<int>(dst.h);
    if (std::abs(src.w - dw) <= 2 && std::abs(src.h - dh) <= 2 && dw <= tw && dh <= th) {
        src.w = dw;
        src.h = dh;
        src.x = std::clamp(src.x, 0, tw - dw);
        src.y = std::clamp(src.y, 0, th - dh);
    }
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    // An opaque picture drawn at full strength replaces what is under it.
    const bool opaque = col.a == 255 && OpaqueWithin(picture->opaqueRuns, src);
    SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The plain copy avoids the software renderer's temporary surfaces of the flipping copy.
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

void RenderBackend::Draw(const DrawList& list, const DrawAffine& toScreen) {
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    SDL_Texture* batch = nullptr;
    auto flush = [&] {
        if (!verts.empty()) {
            if (batch != nullptr) SDL_SetTextureBlendMode(batch, SDL_BLENDMODE_BLEND);  // edges blend
            SDL_RenderGeometry(renderer_, batch, verts.data(), static_cast<int>(verts.size()), indices.data(),
                               static_cast<int>(indices.size()));
        }
        verts.clear();
        indices.clear();
    };
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Text) {
            flush();
            DrawText(item, toScreen);
            continue;
        }
        SDL_Texture* tex = nullptr;
        const Cached* picture = nullptr;
        if (item.sprite != nullptr) {
            picture = Picture(item);
            if (picture == nullptr) continue;
            tex = picture->texture;
        }
        SDL_Color col{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
        std::array<Vec2, 4> p;
        for (std::size_t i = 0; i < 4; ++i) p[i] = toScreen.Apply(item.corners[i]);
        if (blitUpright) {
            flush();  // keep the drawing order
            if (Blit(item, p, picture, col)) continue;
        }
        if (tex != batch) {
            flush();
            batch = tex;
        }
        int base = static_cast<int>(verts.size());
        for (std::size_t i = 0; i < 4; ++i) {
            Vec2 uv = item.uvs[i];
            verts.push_back(SDL_Vertex{SDL_FPoint{p[i].x, p[i].y}, col, SDL_FPoint{uv.x, 1.0f - uv.y}});
        }
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    flush();
}

void RenderBackend::End() {
    auto sweep = [this](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (frame_ - it->second.lastUsed > kKeepFrames) {
                if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(pictures_);
    sweep(texts_);
}

}  // namespace engine
