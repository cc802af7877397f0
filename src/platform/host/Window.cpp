/*
 * Owns the game's SDL window and renderer and turns SDL events into pointer events, pause notices
 * and fullscreen changes. Mouse and touch arrive as one stream of finger events, which are
 * numbered, mapped from window to canvas coordinates and queued for the next frame. The letterbox
 * functions supply that mapping, and separate boxes serve drawing and input because their units
 * can differ. The finger table and the last seen positions must stay in step, so that a pause can
 * release each finger still held.
 */
#include "platform/host/Window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/host/WindowMode.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/DebugOverlay.hpp"

namespace engine {

// Fits the reference picture into w by h at one scale and centres it, leaving equal bars on two
// sides. For a 1000x600 area and an 800x600 reference the scale is min(1.25, 1) = 1, x is 100 and
// y is 0. An empty area or reference gives back the default box with only the reference filled in.
Letterbox ComputeLetterbox(int w, int h, Vec2 ref) {
    Letterbox b;
    b.reference = ref;
    if (w <= 0 || h <= 0 || ref.x <= 0 || ref.y <= 0) return b;
    b.scale = std::min(static_cast<float>(w) / ref.x, static_cast<float>(h) / ref.y);
    b.x = (static_cast<float>(w) - ref.x * b.scale) * 0.5f;
    b.y = (static_cast<float>(h) - ref.y * b.scale) * 0.5f;
    return b;
}

// Undoes the bars and the scale and flips y, since windows count down from the top and the canvas
// up from the bottom. In the 1000x600 example, window point (500, 150) becomes canvas point (400,
// 450). Points on the bars land outside the reference range and are not clamped.
Vec2 WindowToCanvas(const Letterbox& b, Vec2 p) {
    return {(p.x - b.x) / b.scale, b.reference.y - (p.y - b.y) / b.scale};
}

// The exact inverse of WindowToCanvas; a change to one needs the same change in the other.
Vec2 CanvasToWindow(const Letterbox& b, Vec2 c) {
    return {b.x + c.x * b.scale, b.y + (b.reference.y - c.y) * b.scale};
}

// The renderer goes before the window it belongs to. The video subsystem is released only if Open
// got as far as a window, since SDL counts each start and stop.
Window::~Window() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (window_ != nullptr || renderer_ != nullptr) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const std::string& title, Vec2 reference, std::string& error) {
    reference_ = reference;
    // One pointer stream: the mouse acts as a finger, and fingers never pose as the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it is set before there is a renderer to
    // make one; "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(reference.x), static_cast<int>(reference.y),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        // With no window the destructor will not release the subsystem, so it is done here. When
        // only the renderer fails, the window stays and the destructor cleans up both.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to drawing on the CPU where no accelerated renderer can be had.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool Window::SetIcon(const std::filesystem::path& file, std::string& error) {
    if (window_ == nullptr) {
        error = "there is no window to give an icon";
        return false;
    }
    // Window managers scale the icon down themselves; drawing the vector one at a generous size
    // keeps it sharp in the task switcher too.
    constexpr int kIconPixels = 128;
    SDL_Surface* icon = nullptr;
    if (file.extension() == ".svg") {
        if (SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb"); rw != nullptr) {
            // A vector file has no pixel size of its own that suits an icon, so the wanted size is
            // passed in. This call leaves the stream open, hence the close after it.
            icon = IMG_LoadSizedSVG_RW(rw, kIconPixels, kIconPixels);
            SDL_RWclose(rw);
        }
    } else {
        icon = IMG_Load(file.string().c_str());
    }
    if (icon == nullptr) {
        error = "cannot read the window icon " + file.string() + ": " + IMG_GetError();
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

// Measures in real output pixels. On a high-DPI display a 1280x720 window may have a 2560x1440
// output, so this box can be twice the size of InputBox.
Letterbox Window::DrawBox() const {
    int w = 0;
    int h = 0;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return ComputeLetterbox(w, h, reference_);
}

// Measures in window units, the ones Handle scales finger positions to.
Letterbox Window::InputBox() const {
    int w = 0;
    int h = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
    return ComputeLetterbox(w, h, reference_);
}

void Window::SetFullscreen(bool on) {
    fullscreen_ = on;
    if (window_ != nullptr) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Where a WindowMode exists it is asked first and its answer is read back, so the window follows
// the state it settled on rather than the one requested.
void Window::ToggleFullscreen(Runtime& runtime) {
    if (WindowMode* mode = GetWindowMode(runtime)) {
        mode->SetFullscreen(!fullscreen_);
        SetFullscreen(mode->Fullscreen());
    } else {
        SetFullscreen(!fullscreen_);
    }
}

// Gives the small number that stands for an SDL finger, or -1 for an unknown one when allocate is
// false. If fingers 0 and 1 are down and 0 lifts, the next finger to land gets 0 again.
int Window::PointerIdFor(long long touchId, long long fingerId, bool allocate) {
    auto key = std::make_pair(touchId, fingerId);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The lowest free number, as phones number their fingers.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[key] = id;
    return id;
}

// Once the tables are empty, a late motion or release of a cancelled finger finds no number and is
// dropped, so handlers hear no second ending.
void Window::CancelFingers(Runtime& runtime) {
    for (const auto& [id, at] : lastSeen_) InjectPointer(runtime, {PointerPhase::Cancel, id, at});
    lastSeen_.clear();
    fingers_.clear();
}

void Window::SetPaused(Runtime& runtime, bool paused) {
    // A finger or mouse button held now is never seen coming up; left down, the run it holds
    // would go on after the game resumes.
    if (paused) CancelFingers(runtime);
    // Minimizing can bring both a minimize and a focus-lost event; the game is told only when the
    // state really changes.
    if (paused == paused_) return;
    paused_ = paused;
    runtime.SendAppPause(paused);
}

// Returns false only on quit, after the runtime has been told; any other event keeps the game
// running.
bool Window::Handle(Runtime& runtime, const SDL_Event& e) {
    auto pause = [&](bool paused) { SetPaused(runtime, paused); };
    switch (e.type) {
        case SDL_QUIT:
            runtime.SendAppQuit();
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            pause(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                pause(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                pause(false);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats, which would flip fullscreen or the overlay back and forth.
            if (e.key.repeat != 0) break;
            if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen(runtime);
            if (e.key.keysym.sym == SDLK_F3) {
                if (auto* o = runtime.GetSystem<DebugOverlay>()) o->Toggle();
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = e.tfinger;
            int id = PointerIdFor(static_cast<long long>(f.touchId), static_cast<long long>(f.fingerId),
                                  e.type == SDL_FINGERDOWN);
            if (id < 0) break;  // a motion or release of a finger we never saw go down
            Letterbox box = InputBox();
            int w = 0;
            int h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // SDL reports finger positions as fractions of the window, so 0.5 across a 1000-wide
            // window is 500.
            Vec2 windowPixel{f.x * static_cast<float>(w), f.y * static_cast<float>(h)};
            PointerEvent pe;
            pe.phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                : PointerPhase::Move;
            pe.pointerId = id;
            pe.position = WindowToCanvas(box, windowPixel);
            InjectPointer(runtime, pe);
            // The release is queued first, then the number is freed for the next finger. Until
            // then the latest position is kept for a possible cancel.
            if (e.type == SDL_FINGERUP) {
                fingers_.erase({static_cast<long long>(f.touchId), static_cast<long long>(f.fingerId)});
                lastSeen_.erase(id);
            } else {
                lastSeen_[id] = pe.position;
            }
            break;
        }
        default:
            break;
    }
    return true;
}

}  // namespace engine
