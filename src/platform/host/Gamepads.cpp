/*
 * Translates SDL's keyboard and game-controller events into device events and passes them to
 * InjectDevice, which queues them on the runtime's InputSystem. Pads are opened and closed as SDL
 * announces them, and the open handles are kept until removal or destruction. Losing a pad or the
 * window's focus releases all held input instead of queueing an event.
 */
#include "platform/host/Gamepads.hpp"

#include <SDL.h>

#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/ui/Input.hpp"

namespace engine {

namespace {

// A stick reads -32768..32767; the game wants -1..1.
float AxisValue(Sint16 raw) {
    // Each side has its own divisor so both ends are exact: -32768 gives -1 and 32767 gives 1. No
    // dead zone is applied here.
    return raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
}

}  // namespace

Gamepads::Gamepads() {
    // If this fails there are no pads, but Handle still serves the keyboard.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) return;
    if (const char* file = SDL_getenv("SDL_GAMECONTROLLERCONFIG_FILE"); file != nullptr && *file != '\0')
        SDL_GameControllerAddMappingsFromFile(file);
    // Pads plugged in before the start arrive as device-added events too.
}

Gamepads::~Gamepads() {
    // Pads must be closed before the subsystem that owns them shuts down.
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    open_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Handle(Runtime& runtime, const SDL_Event& e) {
    DeviceEvent d;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated key-down events; dropping them leaves one event per press.
            if (e.key.repeat != 0) return;
            d.kind = DeviceKind::Key;
            // The key as the layout prints it, so A is the key marked A wherever it sits.
            d.name = CanonicalDeviceName(DeviceKind::Key, SDL_GetKeyName(e.key.keysym.sym));
            d.down = e.type == SDL_KEYDOWN;
            if (d.name.empty()) return;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name =
                SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
            // SDL has no name for a button it does not know, and such an event is dropped.
            if (name == nullptr) return;
            d.kind = DeviceKind::Pad;
            d.name = name;
            d.down = e.type == SDL_CONTROLLERBUTTONDOWN;
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const char* name =
                SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
            if (name == nullptr) return;
            d.kind = DeviceKind::Axis;
            d.name = name;
            d.value = AxisValue(e.caxis.value);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                // The added event carries a device index, while the removed event carries an
                // instance id, so the map is keyed by the id to let removal find the pad.
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // Opening a pad that is already open adds a reference to the same handle; closing
                // it once gives that back and leaves the stored one usable.
                if (open_.count(id) != 0)
                    SDL_GameControllerClose(pad);
                else
                    open_[id] = pad;
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
                // A pad pulled out mid-run leaves no button or stick held.
                if (auto* input = runtime.GetSystem<InputSystem>()) input->ReleaseAllDevices();
            }
            return;
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the keyboard never arrive here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                if (auto* input = runtime.GetSystem<InputSystem>()) input->ReleaseAllDevices();
            }
            return;
        default:
            return;
    }
    // Reached only by key, button and axis events; the other cases return above.
    InjectDevice(runtime, d);
}

}  // namespace engine
