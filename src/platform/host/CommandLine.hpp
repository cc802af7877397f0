#pragma once
// The options of the silkline program. Plain "silkline" opens the game in a window; --headless
// plays a script and writes a report; --screenshot draws a picture offscreen without a window;
// --list-components prints the component types a scene file may use; --version names the build.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool listComponents = false;
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> report;
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> sceneFile;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> screenshot;  // implies headless
    std::optional<double> after;                      // seconds of game time before the picture
};

// Reads the arguments (argv[0] is the program). False, with error saying which argument and why,
// for an unknown option, a missing or bad value, or options that do not go together.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
// Every option, for --help.
std::string CommandLineHelp();
// "silkline " and the version the build was configured with, for --version.
std::string CommandLineVersion();

}  // namespace engine
