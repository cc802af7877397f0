#pragma once
// Which keys and pad buttons do what in play, as the controls screen sets them. Each action has
// one or more keys and pad buttons (SDL's names: "Space", "Left Shift"; "a", "dpleft"), kept in
// the preferences as a list per action and read again at the start of every run. A value there
// that is not a list of names SDL knows reads as the action's defaults, with one log line.
// The sticks are not remapped: the left one runs and aims, the right one launches.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class InputDevices;
class Preferences;
class Log;
}  // namespace engine

namespace silkline {

enum class ControlAction { MoveLeft, MoveRight, AimUp, AimDown, Jump, Silk, Pause };

class ControlBindings final {
public:
    static constexpr std::size_t kActions = 7;
    static constexpr std::array<ControlAction, kActions> kAllActions{
        ControlAction::MoveLeft, ControlAction::MoveRight, ControlAction::AimUp, ControlAction::AimDown,
        ControlAction::Jump,     ControlAction::Silk,      ControlAction::Pause};

    // This run's bindings, read from the preferences at the first use in the run.
    static ControlBindings& Current();

    // "Jump", as the controls screen and the preference keys name the action; false for a name
    // that is none.
    static const char* Name(ControlAction action);
    static bool FromName(std::string_view name, ControlAction& action);
    // "ControlsKeyJump", "ControlsPadJump".
    static std::string KeyPreference(ControlAction action);
    static std::string PadPreference(ControlAction action);

    [[nodiscard]] const std::vector<std::string>& Keys(ControlAction a) const { return keys_[Index(a)]; }
    [[nodiscard]] const std::vector<std::string>& Pads(ControlAction a) const { return pads_[Index(a)]; }
    // "Space / W / Up"
    static std::string Describe(const std::vector<std::string>& names);

    [[nodiscard]] bool Held(const engine::InputDevices& d, ControlAction a) const;
    // Went down since the last frame.
    [[nodiscard]] bool Pressed(const engine::InputDevices& d, ControlAction a) const;

    // The action answers to this key alone from now on, and no other action does: one that is
    // left with no key takes over the action's old keys. Kept in the preferences at once. False
    // (nothing changed) for a name SDL does not know.
    bool SetKey(ControlAction action, const std::string& key);
    bool SetPad(ControlAction action, const std::string& button);
    // Every action back to its defaults, the preferences' lists removed.
    void ResetToDefaults();

    // Reads the preferences; a damaged entry keeps the defaults and is named in the log.
    void Load(const engine::Preferences& prefs, engine::Log& log);

private:
    static std::size_t Index(ControlAction a) { return static_cast<std::size_t>(a); }
    void SetDefaults();
    void Save(ControlAction action) const;

    std::array<std::vector<std::string>, kActions> keys_;
    std::array<std::vector<std::string>, kActions> pads_;
};

}  // namespace silkline
