#pragma once
// The game's window: resizable, the canvas letterboxed into it at the reference aspect, F11 for
// fullscreen, F3 for the debug overlay. Fingers and the mouse become one pointer stream in canvas
// pixels (origin bottom-left, y up); focus loss and return pause and resume the game.

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/base/Math.hpp"
#include "platform/host/Presentation.hpp"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Runtime;

// Where the canvas sits in a window of the given size: its offset and its scale.
struct Letterbox {
    float x = 0;
    float y = 0;
    float scale = 1;
    Vec2 reference{1280, 720};
};

Letterbox ComputeLetterbox(int windowWidth, int windowHeight, Vec2 reference);
// Window pixels (origin top-left, y down) to canvas pixels (origin bottom-left, y up) and back.
Vec2 WindowToCanvas(const Letterbox& box, Vec2 windowPixel);
Vec2 CanvasToWindow(const Letterbox& box, Vec2 canvas);

class Window final {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Open(const std::string& title, Vec2 reference, std::string& error);
    // Shows the picture at file (SVG or PNG) as the window's icon in the task bar and title bar.
    // False, with error, when it cannot be read; the window keeps the desktop's generic icon.
    bool SetIcon(const std::filesystem::path& file, std::string& error);
    [[nodiscard]] SDL_Renderer* Renderer() const { return renderer_; }
    [[nodiscard]] SDL_Window* Handle() const { return window_; }
    // The letterbox for drawing (renderer pixels) and for input (window coordinates).
    [[nodiscard]] Letterbox DrawBox() const;
    [[nodiscard]] Letterbox InputBox() const;

    // Handles one SDL event: pointers go to the runtime's input queue, window changes to the app
    // notifications. False once the player closed the window.
    bool Handle(Runtime& runtime, const SDL_Event& event);
    // F11 goes through the runtime's WindowMode when there is one, so the game hears of it.
    void ToggleFullscreen(Runtime& runtime);
    void SetFullscreen(bool on);
    [[nodiscard]] bool IsFullscreen() const { return fullscreen_; }
    // Tells the game the app went to the background (true) or came back, once per change; the
    // browser's page hooks call it besides the window's own events.
    void SetPaused(Runtime& runtime, bool paused);

private:
    int PointerIdFor(long long touchId, long long fingerId, bool allocate);
    // Lets go of every finger that is down, without a click: their releases are never coming.
    void CancelFingers(Runtime& runtime);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Vec2 reference_{1280, 720};
    bool paused_ = false;
    bool fullscreen_ = false;
    std::map<std::pair<long long, long long>, int> fingers_;
    std::map<int, Vec2> lastSeen_;  // canvas position of each finger that is down, by pointer id
};

}  // namespace engine
