#pragma once
// The silkline program: the windowed game, or a scripted headless run, by the command line.

namespace silkline::app {

// Runs the program with its arguments; returns the exit status.
int Main(int argc, const char* const* argv);

// What the game adds to every report of a scripted run: the game status in each snapshot and the
// save file at the end. Idempotent; Main calls it, and so do tests that run scripts in-process.
void InstallGameReportHooks();

}  // namespace silkline::app
