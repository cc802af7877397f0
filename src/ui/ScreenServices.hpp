#pragma once
// What the in-level screens ask of the rest of the game: the music and effects switches, the
// banner ad, and leaving the level through the loading screen. Each call does nothing when the
// scene lacks the manager that answers it.

#include <cstdint>

namespace silkline::screens {

[[nodiscard]] bool GetSoundBG();
void SetSoundBG(bool on);
[[nodiscard]] bool GetSoundFX();
void SetSoundFX(bool on);

void ShowBanner();
void HideBanner();

void LoadingMainMenu();
void LoadingNewLevel(std::int32_t level);

}  // namespace silkline::screens
