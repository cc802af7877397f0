#pragma once
// The keyboard and the gamepads of a windowed run, turned into device events for the input phase.
// Gamepads go through SDL's game-controller layer, which reads the community controller database
// from SDL_GAMECONTROLLERCONFIG (or a file named by SDL_GAMECONTROLLERCONFIG_FILE), so any mapped
// pad names its buttons alike.

#include <map>

struct _SDL_GameController;
union SDL_Event;

namespace engine {

class Runtime;

class Gamepads final {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Queues what the event means for the keyboard or a pad; anything else is left alone.
    void Handle(Runtime& runtime, const SDL_Event& event);

private:
    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
};

}  // namespace engine
