#pragma once
// Turns draw lists into pixels with an SDL renderer (the window's, or the software renderer of a
// screenshot). Pictures are rasterised once per drawn size and kept while they are in use.

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/DrawList.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Color;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class RenderBackend final {
public:
    explicit RenderBackend(SDL_Renderer* renderer);
    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Clears the whole target to black and the view rectangle to the background.
    void Begin(float viewX, float viewY, float viewW, float viewH, Color background);
    // Draws the list with its coordinates mapped to screen pixels by toScreen.
    void Draw(const DrawList& list, const DrawAffine& toScreen);
    // Forgets pictures and texts not drawn for a while.
    void End();

    // Upright rectangles are blitted rather than drawn as triangles.
    bool blitUpright = true;

    // Problems met while drawing (missing font, broken picture), each said once.
    [[nodiscard]] const std::string& LastError() const { return lastError_; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        // Per row of the picture, its longest run of opaque pixels (first, last): a part inside
        // them covers what is behind it and is copied without blending.
        std::vector<std::pair<int, int>> opaqueRuns;
    };
    // Uploads a rasterised picture or text line and frees the surface.
    Cached FromSurface(SDL_Surface* surface);
    Cached* Picture(const DrawItem& item);
    TTF_Font* FontAt(const Font* font, int pixels);
    Cached* TextLine(const Font* font, int pixels, const std::string& line);
    void DrawText(const DrawItem& item, const DrawAffine& toScreen);
    bool Blit(const DrawItem& item, const std::array<Vec2, 4>& screen, const Cached* picture,
              SDL_Color color);
    void Report(const std::string& error);

    SDL_Renderer* renderer_;
    struct {
        float x = 0, y = 0, w = 0, h = 0;
    } view_;
    std::uint64_t frame_ = 0;
    std::map<std::tuple<std::string, int, int>, Cached> pictures_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, std::string>, Cached> texts_;
    std::map<std::string, bool> reported_;
    std::string lastError_;
    bool ttf_ = false;
};

}  // namespace engine
