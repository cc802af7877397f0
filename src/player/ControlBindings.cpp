/*
 * Holds each action's key and pad names for the current run and answers whether an action is held
 * or pressed. The built-in table fills the lists first, then readable entries in the preferences
 * replace them one by one. Rebinding edits the lists in memory and writes back each action it
 * changed, so the next run loads the same state. Current needs a live Runtime, since it takes the
 * preferences and the log from there.
 */
#include "player/ControlBindings.hpp"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/base/Log.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/InputDevices.hpp"

namespace silkline {

namespace {

// The name is also the tail of the preference keys, so changing one leaves the lists stored under
// the old name unread.
struct Defaults {
    ControlAction action;
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> pads;
};

// Arrows or WASD to run and aim, Space, W or Up to jump, J or Left Shift for the silk.
const std::vector<Defaults>& DefaultTable() {
    // Rows must stay in the order of ControlAction, because Name picks a row by the action's
    // number.
    static const std::vector<Defaults> table{
        {ControlAction::MoveLeft, "MoveLeft", {"Left", "A"}, {"dpleft"}},
        {ControlAction::MoveRight, "MoveRight", {"Right", "D"}, {"dpright"}},
        {ControlAction::AimUp, "AimUp", {"Up", "W"}, {"dpup"}},
        {ControlAction::AimDown, "AimDown", {"Down", "S"}, {"dpdown"}},
        {ControlAction::Jump, "Jump", {"Space", "W", "Up"}, {"a"}},
        {ControlAction::Silk, "Silk", {"J", "Left Shift"}, {"b"}},
        {ControlAction::Pause, "Pause", {"Escape"}, {"start"}},
    };
    return table;
}

// Lists longer than this in the preferences are not ours.
constexpr std::size_t kMostNames = 8;

// Created at first use inside the function, so the clearing hook can reach it whatever order the
// statics are initialised in.
std::unique_ptr<ControlBindings>& Slot() {
    static std::unique_ptr<ControlBindings> bindings;
    return bindings;
}
// Every run reads the preferences afresh.
[[maybe_unused]] const bool kBindingsClearedWithRuntime =
    engine::ClassState::OnRuntimeCreated([] { Slot().reset(); });

// The names of a stored list, each in SDL's own spelling; "" or why the value is not one.
std::string ReadNames(const nlohmann::json& value, engine::DeviceKind kind, std::vector<std::string>& out) {
    const char* what = kind == engine::DeviceKind::Key ? "key" : "pad button";
    // The length is checked before duplicates are merged, so nine copies of one name are refused
    // too.
    if (!value.is_array() || value.empty() || value.size() > kMostNames)
        return std::string("expected a list of 1 to ") + std::to_string(kMostNames) + " " + what +
               " names, got " + value.dump();
    for (const auto& item : value) {
        if (!item.is_string()) return std::string("expected ") + what + " names, got " + item.dump();
        std::string name = engine::CanonicalDeviceName(kind, item.get<std::string>());
        if (name.empty()) return item.dump() + " is not a " + what;
        // Two spellings that come out as the same name are kept once, in the order first listed.
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(std::move(name));
    }
    return "";
}

}  // namespace

// The reference lasts only until the next runtime is created, which empties the slot; fetch it
// again rather than keeping it across runs.
ControlBindings& ControlBindings::Current() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<ControlBindings>();
        engine::Runtime& rt = engine::Runtime::Get();
        slot->Load(rt.prefs(), rt.log);
    }
    return *slot;
}

const char* ControlBindings::Name(ControlAction action) {
    return DefaultTable()[Index(action)].name;
}

// The match is exact, including case, and `action` is left as it was when nothing matches.
bool ControlBindings::FromName(std::string_view name, ControlAction& action) {
    for (const Defaults& d : DefaultTable()) {
        if (name == d.name) {
            action = d.action;
            return true;
        }
    }
    return false;
}

std::string ControlBindings::KeyPreference(ControlAction action) {
    return std::string("ControlsKey") + Name(action);
}

std::string ControlBindings::PadPreference(ControlAction action) {
    return std::string("ControlsPad") + Name(action);
}

std::string ControlBindings::Describe(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += " / ";
        out += n;
    }
    return out;
}

// One held name is enough, and a name shared by two actions answers for both: with the defaults, W
// holds AimUp and Jump together.
bool ControlBindings::Held(const engine::InputDevices& d, ControlAction a) const {
    for (const std::string& k : Keys(a))
        if (d.KeyHeld(k)) return true;
    for (const std::string& p : Pads(a))
        if (d.PadHeld(p)) return true;
    return false;
}

// Names are tested one at a time, so with the defaults pressing Up while Space is still down
// counts as a new Jump press.
bool ControlBindings::Pressed(const engine::InputDevices& d, ControlAction a) const {
    for (const std::string& k : Keys(a))
        if (d.KeyPressed(k)) return true;
    for (const std::string& p : Pads(a))
        if (d.PadPressed(p)) return true;
    return false;
}

void ControlBindings::SetDefaults() {
    for (const Defaults& d : DefaultTable()) {
        keys_[Index(d.action)] = d.keys;
        pads_[Index(d.action)] = d.pads;
    }
}

namespace {

// Gives `action` the one name; takes it from the others, and one left with nothing gets the
// action's old names. Returns the actions that changed.
std::vector<std::size_t> Rebind(std::array<std::vector<std::string>, ControlBindings::kActions>& lists,
                                std::size_t action, const std::string& name) {
    std::vector<std::size_t> changed{action};
    // Copied before the list is overwritten, since an action that loses its last name is given
    // these. From the defaults, binding Jump to Escape empties Pause, which then gets Space, W and
    // Up; binding Jump to W only takes W from AimUp, which keeps Up.
    const std::vector<std::string> old = lists[action];
    lists[action] = {name};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (i == action) continue;
        auto& other = lists[i];
        if (std::erase(other, name) == 0) continue;
        if (other.empty()) {
            // The new name is left out of the handover, or the action that just lost it would get
            // it back.
            for (const std::string& n : old)
                if (n != name) other.push_back(n);
        }
        changed.push_back(i);
    }
    return changed;
}

}  // namespace

bool ControlBindings::SetKey(ControlAction action, const std::string& key) {
    // Converted first because Rebind compares names as exact strings; another spelling would not
    // be found in the other lists.
    const std::string name = engine::CanonicalDeviceName(engine::DeviceKind::Key, key);
    if (name.empty()) return false;
    // The actions that lost the name are saved as well, otherwise the next run would load their
    // old lists with it still there.
    for (std::size_t i : Rebind(keys_, Index(action), name)) Save(static_cast<ControlAction>(i));
    return true;
}

bool ControlBindings::SetPad(ControlAction action, const std::string& button) {
    const std::string name = engine::CanonicalDeviceName(engine::DeviceKind::Pad, button);
    if (name.empty()) return false;
    for (std::size_t i : Rebind(pads_, Index(action), name)) Save(static_cast<ControlAction>(i));
    return true;
}

// Each list is stored as JSON text inside a string preference, the form Load parses back. Both
// lists are written even if only one changed, so rebinding a key also stores the action's current
// pad buttons.
void ControlBindings::Save(ControlAction action) const {
    engine::Preferences& prefs = engine::Runtime::Get().prefs();
    prefs.SetString(KeyPreference(action), nlohmann::json(Keys(action)).dump());
    prefs.SetString(PadPreference(action), nlohmann::json(Pads(action)).dump());
}

void ControlBindings::ResetToDefaults() {
    SetDefaults();
    engine::Preferences& prefs = engine::Runtime::Get().prefs();
    for (ControlAction a : kAllActions) {
        // Removing the entries is enough, because Load leaves the defaults in place for a missing
        // key.
        prefs.DeleteKey(KeyPreference(a));
        prefs.DeleteKey(PadPreference(a));
    }
}

void ControlBindings::Load(const engine::Preferences& prefs, engine::Log& log) {
    SetDefaults();
    const std::string file = prefs.File().filename().string();
    // `list` still holds the defaults on entry, which is what the error line describes.
    auto read = [&](const std::string& key, engine::DeviceKind kind, std::vector<std::string>& list) {
        if (!prefs.HasKey(key)) return;
        const auto& all = prefs.All();
        const auto it = all.find(key);
        nlohmann::json value = *it;
        // Parsing with exceptions off turns malformed text into a discarded value, reported below;
        // a value stored directly as an array skips this step.
        if (value.is_string()) value = nlohmann::json::parse(value.get<std::string>(), nullptr, false);
        // Names gather in a separate list, so one bad name among good ones leaves the defaults
        // whole instead of half replaced.
        std::vector<std::string> names;
        if (std::string why = value.is_discarded() ? "not a list of names" : ReadNames(value, kind, names);
            !why.empty()) {
            log.Error(file + ": " + key + ": " + why + "; using the default (" + Describe(list) + ")");
            return;
        }
        list = std::move(names);
    };
    for (ControlAction a : kAllActions) {
        read(KeyPreference(a), engine::DeviceKind::Key, keys_[Index(a)]);
        read(PadPreference(a), engine::DeviceKind::Pad, pads_[Index(a)]);
    }
}

}  // namespace silkline
