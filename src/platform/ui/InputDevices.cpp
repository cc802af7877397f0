/*
 * Turns device events into what is held, what was newly pressed and where the axes lean.
 * BeginFrame empties the pressed sets, so it has to run before the frame's Apply calls, which fill
 * them again only when a name goes from up to down. Names are compared as plain strings, so events
 * and queries must share the spelling CanonicalDeviceName returns.
 */
#include "platform/ui/InputDevices.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::string CanonicalDeviceName(DeviceKind kind, std::string_view name) {
    const std::string text(name);
    switch (kind) {
        case DeviceKind::Key: {
            // Through the key's printed name in SDL's own table, which needs no video system, so a
            // headless run and a window spell every key alike.
            SDL_Scancode code = SDL_GetScancodeFromName(text.c_str());
            if (code == SDL_SCANCODE_UNKNOWN) return {};
            return SDL_GetScancodeName(code);
        }
        case DeviceKind::Pad: {
            SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(text.c_str());
            if (b == SDL_CONTROLLER_BUTTON_INVALID) return {};
            const char* s = SDL_GameControllerGetStringForButton(b);
            // Building a std::string from a null pointer is undefined, so a missing name becomes
            // the empty result.
            return s != nullptr ? s : "";
        }
        case DeviceKind::Axis: {
            SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(text.c_str());
            if (a == SDL_CONTROLLER_AXIS_INVALID) return {};
            const char* s = SDL_GameControllerGetStringForAxis(a);
            return s != nullptr ? s : "";
        }
    }
    return {};
}

void InputDevices::BeginFrame() {
    keysPressed_.clear();
    padPressed_.clear();
}

void InputDevices::Apply(const DeviceEvent& event) {
    switch (event.kind) {
        case DeviceKind::Key:
            if (event.down) {
                // A key the system repeats while held is not pressed again.
                if (keysHeld_.insert(event.name).second) keysPressed_.insert(event.name);
            } else if (auto it = keysHeld_.find(event.name); it != keysHeld_.end()) {
                keysHeld_.erase(it);
            }
            break;
        case DeviceKind::Pad:
            if (event.down) {
                if (padHeld_.insert(event.name).second) padPressed_.insert(event.name);
            } else if (auto it = padHeld_.find(event.name); it != padHeld_.end()) {
                padHeld_.erase(it);
            }
            break;
        case DeviceKind::Axis:
            // std::clamp would let NaN through, so a reading that is not finite counts as centred;
            // 1.5 is stored as 1.
            axes_[event.name] = std::isfinite(event.value) ? std::clamp(event.value, -1.0f, 1.0f) : 0.0f;
            break;
    }
}

// With the held sets empty, the next down event of a key counts as a fresh press.
void InputDevices::ReleaseAll() {
    keysHeld_.clear();
    padHeld_.clear();
    axes_.clear();
}

void InputDevices::Consume(DeviceKind kind, std::string_view name) {
    auto& pressed = kind == DeviceKind::Key ? keysPressed_ : padPressed_;
    // Erased through the iterator, since erasing by string_view needs C++23 while find only needs
    // std::less<>.
    if (auto it = pressed.find(name); it != pressed.end()) pressed.erase(it);
}

float InputDevices::Axis(std::string_view axis) const {
    auto it = axes_.find(axis);
    return it != axes_.end() ? it->second : 0.0f;
}

}  // namespace engine
