// SDL's keyboard and game-controller events as the game reads them at the next frame: keys by the
// name printed on them, pad buttons and sticks by SDL's game-controller names.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/host/Gamepads.hpp"
#include "platform/ui/Input.hpp"
#include "support/UITestScene.hpp"

using namespace engine;

namespace {

SDL_Event KeyEvent(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event ButtonEvent(int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

SDL_Event AxisEvent(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

struct Devices {
    uitest::Screen s;
    Gamepads pads;
    void Send(const SDL_Event& e) { pads.Handle(*s.rt, e); }
    // The frame's keys as play reads them (menus would use up the arrows, Enter and A).
    const InputDevices& Read() {
        auto* input = s.rt->GetSystem<InputSystem>();
        input->TakeKeys();
        s.rt->Step();
        return input->Devices();
    }
};

TEST(DeviceEvents, KeysArriveByTheirPrintedNameOncePerPress) {
    Devices d;
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    const Case cases[] = {
        {SDLK_SPACE, "Space"},   {SDLK_a, "A"},           {SDLK_j, "J"},   {SDLK_LSHIFT, "Left Shift"},
        {SDLK_RETURN, "Return"}, {SDLK_ESCAPE, "Escape"}, {SDLK_UP, "Up"}, {SDLK_KP_ENTER, "Keypad Enter"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.Send(KeyEvent(c.key, true));
        const InputDevices& first = d.Read();
        EXPECT_TRUE(first.KeyPressed(c.name));
        EXPECT_TRUE(first.KeyHeld(c.name));
        // The system's repeats of a held key are not presses.
        d.Send(KeyEvent(c.key, true, true));
        const InputDevices& held = d.Read();
        EXPECT_FALSE(held.KeyPressed(c.name));
        EXPECT_TRUE(held.KeyHeld(c.name));
        d.Send(KeyEvent(c.key, false));
        EXPECT_FALSE(d.Read().KeyHeld(c.name));
    }
    // A press and release inside one frame is still a press.
    d.Send(KeyEvent(SDLK_SPACE, true));
    d.Send(KeyEvent(SDLK_SPACE, false));
    const InputDevices& quick = d.Read();
    EXPECT_TRUE(quick.KeyPressed("Space"));
    EXPECT_FALSE(quick.KeyHeld("Space"));
}

TEST(DeviceEvents, PadButtonsAndSticksArriveByTheirControllerNames) {
    Devices d;
    d.Send(ButtonEvent(SDL_CONTROLLER_BUTTON_A, true));
    d.Send(ButtonEvent(SDL_CONTROLLER_BUTTON_START, true));
    d.Send(AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, -32768));
    d.Send(AxisEvent(SDL_CONTROLLER_AXIS_RIGHTY, 32767));
    // A button SDL has no name for is nobody's.
    d.Send(ButtonEvent(200, true));
    const InputDevices& first = d.Read();
    EXPECT_TRUE(first.PadPressed("a"));
    EXPECT_TRUE(first.PadHeld("start"));
    EXPECT_FLOAT_EQ(first.Axis("leftx"), -1.0f);
    EXPECT_FLOAT_EQ(first.Axis("righty"), 1.0f);
    EXPECT_FLOAT_EQ(first.Axis("lefty"), 0.0f);

    d.Send(ButtonEvent(SDL_CONTROLLER_BUTTON_A, false));
    d.Send(AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 0));
    const InputDevices& later = d.Read();
    EXPECT_FALSE(later.PadHeld("a"));
    EXPECT_FALSE(later.PadPressed("start"));
    EXPECT_TRUE(later.PadHeld("start"));
    EXPECT_FLOAT_EQ(later.Axis("leftx"), 0.0f);
}

TEST(DeviceEvents, LosingTheKeyboardLetsGoOfEverythingHeld) {
    Devices d;
    d.Send(KeyEvent(SDLK_RIGHT, true));
    d.Send(ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    d.Send(AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 20000));
    ASSERT_TRUE(d.Read().KeyHeld("Right"));
    // The release happens in another window and never comes here.
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    d.Send(lost);
    const InputDevices& after = d.Read();
    EXPECT_FALSE(after.KeyHeld("Right"));
    EXPECT_FALSE(after.PadHeld("dpleft"));
    EXPECT_FLOAT_EQ(after.Axis("leftx"), 0.0f);
}

}  // namespace
