/*
 * Keeps the fullscreen flag, stored before the listener runs so it can read the new value; repeats
 * are ignored.
 */
#include "platform/host/WindowMode.hpp"

#include "platform/object/Runtime.hpp"

namespace engine {

void WindowMode::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    fullscreen_ = on;
    if (onChanged) onChanged(on);
}

WindowMode* GetWindowMode(Runtime& runtime) {
    return runtime.GetSystem<WindowMode>();
}

}  // namespace engine
