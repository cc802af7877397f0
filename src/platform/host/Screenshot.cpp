#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/host/Presentation.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/host/Window.hpp"

namespace engine {

bool RenderScreenshot(Runtime& runtime, const std::filesystem::path& file, std::string& error) {
    auto* render = runtime.GetSystem<RenderSystem>();
    if (render == nullptr) {
        error = "cannot take a screenshot: the presentation layer is not installed";
        return false;
    }
    Vec2 ref = runtime.project.referenceResolution;
    int w = static_cast<int>(std::lround(ref.x));
    int h = static_cast<int>(std::lround(ref.y));
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        error = "cannot take a screenshot: the reference resolution is out of range";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = std::string("cannot take a screenshot: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = std::string("cannot take a screenshot: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    {
        RenderBackend backend(renderer);
        Letterbox box = ComputeLetterbox(w, h, ref);
        FrameLists frame;
        render->BuildFrame(box, frame);
        RenderSystem::DrawFrame(backend, box, frame);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) error = "cannot write the screenshot " + file.string() + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
