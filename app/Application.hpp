#pragma once
// The silkline program: the windowed game, or a scripted headless run, by the command line.

namespace engine {
class Runtime;
struct CommandLine;
}  // namespace engine

namespace silkline::app {

// Runs the program with its arguments; returns the exit status.
int Main(int argc, const char* const* argv);

// Starts the scene the command line asks for (a scene file, a scene by name, else the menu). A
// scene that does not start leaves its errors in the log and the menu is started instead; false
// when not even the menu starts.
bool StartFirstScene(engine::Runtime& runtime, const engine::CommandLine& cmd);

// What the game adds to every report of a scripted run: the game status in each snapshot and the
// save file at the end. Idempotent; Main calls it, and so do tests that run scripts in-process.
void InstallGameReportHooks();

}  // namespace silkline::app
