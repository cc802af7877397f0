#pragma once
// Whether the game fills the screen, as the game and the window share it: the settings screen
// switches it, F11 switches it, and the window follows at the next frame. Whoever keeps the
// choice between runs listens to every change. Headless runs keep the switch without a window.

#include <functional>

#include "platform/object/System.hpp"

namespace engine {

class Runtime;

class WindowMode final : public System {
public:
    [[nodiscard]] bool Fullscreen() const { return fullscreen_; }
    // Changes the switch and tells the listener when it changed.
    void SetFullscreen(bool on);
    // Called with the new value at every change, from the settings or from F11.
    std::function<void(bool)> onChanged;

private:
    bool fullscreen_ = false;
};

// The runtime's switch; null before the presentation layer is installed.
WindowMode* GetWindowMode(Runtime& runtime);

}  // namespace engine
