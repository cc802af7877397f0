/*
 * Keeps volumes and on/off switches in the preferences as whole numbers and ties the fullscreen
 * switch to the window. Reads share one range-checked reader with a default to fall back on. Reads
 * and writes also share the set of keys reported as damaged: a bad read adds its key, a write
 * removes it.
 */
#include "game/GameSettings.hpp"

#include <cmath>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/host/WindowMode.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/Runtime.hpp"

namespace silkline::settings {

namespace {

// Keys already reported as damaged this run, so a value read every frame is reported once.
std::set<std::string>& Reported() {
    static std::set<std::string> keys;
    return keys;
}
[[maybe_unused]] const bool kReportsClearedWithRuntime =
    engine::ClassState::OnRuntimeCreated([] { Reported().clear(); });

// A whole number from min to max, or the default with one log line when the stored value is
// something else.
int ReadWhole(const char* key, int fallback, int min, int max) {
    engine::Runtime& rt = engine::Runtime::Get();
    const auto& all = rt.prefs().All();
    const auto it = all.find(key);
    if (it == all.end()) return fallback;
    // The type test refuses 1.0 and true as well as text; the range test then makes the narrowing
    // cast lossless.
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v >= min && v <= max) return static_cast<int>(v);
    }
    if (Reported().insert(key).second) {
        rt.log.Error(rt.prefs().File().filename().string() + ": " + key + ": " + it->dump() +
                     " is not a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                     "; using " + std::to_string(fallback));
    }
    return fallback;
}

bool ReadSwitch(const char* key) {
    // A missing or damaged switch counts as on; Fullscreen calls ReadWhole itself because its
    // default is off.
    return ReadWhole(key, 1, 0, 1) == 1;
}

void WriteSwitch(const char* key, bool on) {
    engine::Runtime::Get().prefs().SetInt(key, on ? 1 : 0);
    Reported().erase(key);
}

void StoreVolume(const char* key, float volume) {
    // Without this, NaN would leave fmax as 0 and be stored as silence.
    if (!std::isfinite(volume)) return;
    // Clamped, then rounded to hundredths: 0.456 is stored as 46 and reads back as 0.46, and 1.7
    // is stored as 100.
    const int hundredths = static_cast<int>(std::lround(std::fmin(std::fmax(volume, 0.0f), 1.0f) * 100.0f));
    engine::Runtime::Get().prefs().SetInt(key, hundredths);
    Reported().erase(key);
}

}  // namespace

float VolumeBG() {
    return static_cast<float>(ReadWhole(kVolumeBG, 100, 0, 100)) / 100.0f;
}
float VolumeFX() {
    return static_cast<float>(ReadWhole(kVolumeFX, 100, 0, 100)) / 100.0f;
}
void StoreVolumeBG(float volume) {
    StoreVolume(kVolumeBG, volume);
}
void StoreVolumeFX(float volume) {
    StoreVolume(kVolumeFX, volume);
}

bool Fullscreen() {
    return ReadWhole(kFullscreen, 0, 0, 1) == 1;
}
void SetFullscreen(bool on) {
    WriteSwitch(kFullscreen, on);
    // The choice is stored first, so it is kept even when there is no window mode to apply it to.
    if (engine::WindowMode* mode = engine::GetWindowMode(engine::Runtime::Get())) mode->SetFullscreen(on);
}
bool ScreenShake() {
    return ReadSwitch(kScreenShake);
}
void SetScreenShake(bool on) {
    WriteSwitch(kScreenShake, on);
}
bool Flashes() {
    return ReadSwitch(kFlashes);
}
void SetFlashes(bool on) {
    WriteSwitch(kFlashes, on);
}

void ApplyWindowMode() {
    engine::Runtime& rt = engine::Runtime::Get();
    engine::WindowMode* mode = engine::GetWindowMode(rt);
    if (mode == nullptr) return;
    // Detached while the stored choice is applied, so that applying it cannot write the setting
    // back, for instance a default over a damaged value.
    mode->onChanged = nullptr;
    mode->SetFullscreen(Fullscreen());
    mode->onChanged = [](bool on) { WriteSwitch(kFullscreen, on); };
}

}  // namespace silkline::settings
