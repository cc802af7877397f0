/*
 * Renders the current scene without a window and stores it as a PNG. A software renderer draws one
 * frame straight into a memory surface the size of the reference resolution, the surface is then
 * encoded through a custom SDL stream into a string, and that string goes to the storage layer in
 * one write. The order matters: drawing must be flushed before the pixels are read, and each
 * failure fills the error text and gives false.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/host/Presentation.hpp"
#include "platform/host/Window.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/storage/Storage.hpp"

namespace engine {

namespace {

// An SDL stream that collects what is written into a text, so the picture reaches the disk
// through the storage's checked write rather than a stream whose errors nobody reads.
struct MemoryStream {
    std::string bytes;
    std::size_t at = 0;
};

MemoryStream& StreamOf(SDL_RWops* rw) {
    return *static_cast<MemoryStream*>(rw->hidden.unknown.data1);
}

Sint64 StreamSize(SDL_RWops* rw) {
    return static_cast<Sint64>(StreamOf(rw).bytes.size());
}

// Moves the write position as fseek would. A position past the end is accepted and costs nothing
// until the next write, which fills the gap with zero bytes.
Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryStream& s = StreamOf(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.at)
                                                : static_cast<Sint64>(s.bytes.size());
    const Sint64 to = base + offset;
    // SDL_SetError returns -1, which is also what a failed seek must report.
    if (to < 0) return SDL_SetError("seek before the start of a picture");
    s.at = static_cast<std::size_t>(to);
    return to;
}

size_t StreamRead(SDL_RWops* /*rw*/, void* /*ptr*/, size_t /*size*/, size_t /*count*/) {
    return 0;
}

// Overwrites or extends at the current position. With 10 bytes held, position 4 and 8 bytes to
// write, the text grows to 12: bytes 4 to 9 are replaced and two are added.
size_t StreamWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t count) {
    MemoryStream& s = StreamOf(rw);
    const std::size_t n = size * count;
    if (s.bytes.size() < s.at + n) s.bytes.resize(s.at + n);
    std::memcpy(s.bytes.data() + s.at, ptr, n);
    s.at += n;
    return count;
}

// Frees only the SDL handle; the collected bytes belong to EncodePng, which still reads them after
// the close.
int StreamClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// The PNG of a surface; false with error set when it cannot be encoded.
bool EncodePng(SDL_Surface* surface, std::string& png, std::string& error) {
    MemoryStream stream;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        error = SDL_GetError();
        return false;
    }
    rw->size = StreamSize;
    rw->seek = StreamSeek;
    rw->read = StreamRead;
    rw->write = StreamWrite;
    rw->close = StreamClose;
    rw->hidden.unknown.data1 = &stream;
    // The final 1 lets SDL_image close the stream, so from here on only the MemoryStream may be
    // used, not rw.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    if (stream.bytes.empty()) {
        error = "the picture came out empty";
        return false;
    }
    png = std::move(stream.bytes);
    return true;
}

}  // namespace

bool RenderScreenshot(Runtime& runtime, const std::filesystem::path& file, std::string& error) {
    auto* render = runtime.GetSystem<RenderSystem>();
    if (render == nullptr) {
        error = "cannot take a screenshot: the presentation layer is not installed";
        return false;
    }
    Vec2 ref = runtime.project.referenceResolution;
    int w = static_cast<int>(std::lround(ref.x));
    int h = static_cast<int>(std::lround(ref.y));
    // At the upper limit the surface takes 8192 x 8192 x 4 bytes, which is 256 MiB.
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
        // The inner block ends the backend's life before the renderer it draws with is destroyed.
        RenderBackend backend(renderer);
        Letterbox box = ComputeLetterbox(w, h, ref);
        FrameLists frame;
        render->BuildFrame(box, frame);
        RenderSystem::DrawFrame(backend, box, frame);
        // SDL may batch draw calls, and nothing is presented here, so the flush is what brings
        // them into the surface's pixels.
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    std::string png;
    std::string why;
    const bool encoded = EncodePng(surface, png, why);
    // Freed before the result is looked at, so success and failure both release it.
    SDL_FreeSurface(surface);
    if (!encoded) {
        error = "cannot encode the screenshot: " + why;
        return false;
    }
    if (!Storage::WriteOutputFile(file, png, &why)) {
        error = "cannot write the screenshot: " + why;
        return false;
    }
    return true;
}

}  // namespace engine
