#pragma once
// Where the result panels' buttons lead: the menu, this level again, the next level, and whether
// the next level is open to be offered at all.

namespace silkline::ui {

void GoToMainMenu();
void ReloadThisLevel();
void LoadNextLevel();
[[nodiscard]] bool IsNextLevelUnlocked();

}  // namespace silkline::ui
