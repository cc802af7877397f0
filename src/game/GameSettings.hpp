#pragma once
// The player's settings from the settings screen, kept in the preferences: the music and effects
// volumes (0 to 1; the music and effects switches stay beside them and mean silence), whether the
// game fills the screen, and whether the screen may shake and flash. Every folder reads them here;
// a value damaged in the preferences reads as its default, and the log says so once a run.
//
//   if (settings::ScreenShake()) camera.Shake(...);

namespace silkline::settings {

// Preference keys, whole numbers: volumes from 0 to 100, switches 1 on and 0 off.
inline constexpr const char* kVolumeBG = "VolumeBG";
inline constexpr const char* kVolumeFX = "VolumeFX";
inline constexpr const char* kFullscreen = "Fullscreen";
inline constexpr const char* kScreenShake = "ScreenShake";
inline constexpr const char* kFlashes = "Flashes";

[[nodiscard]] float VolumeBG();
[[nodiscard]] float VolumeFX();
// Held to 0..1 and stored in whole hundredths.
void StoreVolumeBG(float volume);
void StoreVolumeFX(float volume);

[[nodiscard]] bool Fullscreen();
// Stores the choice and switches the window (at its next frame).
void SetFullscreen(bool on);
[[nodiscard]] bool ScreenShake();
void SetScreenShake(bool on);
[[nodiscard]] bool Flashes();
void SetFlashes(bool on);

// At the start of a run: puts the window as the player left it and keeps every later change,
// the settings screen's or F11's.
void ApplyWindowMode();

}  // namespace silkline::settings
