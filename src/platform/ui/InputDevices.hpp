#pragma once
// The keyboard and gamepads as the game sees them at the start of a frame: what is held, what went
// down or up since the last frame, and where the sticks lean. Keys go by SDL's key names ("Right",
// "Space", "Left Shift"), gamepad buttons and axes by SDL's game-controller names ("a", "start",
// "leftx"), so a real device and a scripted run read the same.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

enum class DeviceKind { Key, Pad, Axis };

struct DeviceEvent {
    DeviceKind kind = DeviceKind::Key;
    std::string name;   // canonical SDL name
    bool down = false;  // keys and buttons
    float value = 0;    // axes, -1..1 (y down, as SDL reports sticks)
};

// SDL's own spelling of a key, button or axis name; empty when SDL knows no such name.
std::string CanonicalDeviceName(DeviceKind kind, std::string_view name);

class InputDevices final {
public:
    // Forgets last frame's presses and releases; the held state carries over.
    void BeginFrame();
    void Apply(const DeviceEvent& event);
    // Everything let go, as when the window loses the keyboard.
    void ReleaseAll();
    // Uses up this frame's press of a key or button: whoever reads after this sees it held, but
    // not pressed (a menu's Enter does not also jump).
    void Consume(DeviceKind kind, std::string_view name);

    [[nodiscard]] bool KeyHeld(std::string_view key) const { return Has(keysHeld_, key); }
    // Went down since the last frame, even if it already came back up: a quick press is not lost.
    [[nodiscard]] bool KeyPressed(std::string_view key) const { return Has(keysPressed_, key); }
    [[nodiscard]] bool PadHeld(std::string_view button) const { return Has(padHeld_, button); }
    [[nodiscard]] bool PadPressed(std::string_view button) const { return Has(padPressed_, button); }
    [[nodiscard]] float Axis(std::string_view axis) const;
    // Every key and pad button that went down since the last frame (a screen waiting for one).
    [[nodiscard]] const std::set<std::string, std::less<>>& KeysPressedNow() const { return keysPressed_; }
    [[nodiscard]] const std::set<std::string, std::less<>>& PadsPressedNow() const { return padPressed_; }

private:
    static bool Has(const std::set<std::string, std::less<>>& s, std::string_view name) {
        return s.find(name) != s.end();
    }
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysPressed_;
    std::set<std::string, std::less<>> padHeld_;
    std::set<std::string, std::less<>> padPressed_;
    std::map<std::string, float, std::less<>> axes_;
};

}  // namespace engine
