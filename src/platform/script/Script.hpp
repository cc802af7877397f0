#pragma once
// Scripted runs: a script plays timed touches, button presses, operation calls, field writes,
// snapshots and application events against a scene without a window or sound device, and a report
// records what happened. The same script, scene and seed give the same report, byte for byte.
//
//   engine::ScriptOptions o;
//   o.script = "journeys/first_jump.json";
//   o.report = "out/first_jump.report.json";
//   engine::ScriptResult r = engine::RunScript(o);   // r.status: 0 done, 2 bad input

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/FieldContext.hpp"

namespace engine {

inline constexpr const char* kScriptFormat = "silkline-script/1";

struct ScriptEvent {
    double t = 0;
    std::string type;   // down, move, up, press, call, set, snapshot, app
    Json data;          // the event as written
    std::string where;  // "events[3]", for messages
};

struct Script {
    std::string scene;  // empty: the command line's, else "Main Menu"
    std::optional<std::uint64_t> seed;
    float frameTime = 1.0f / 60.0f;
    double duration = 0;
    Json prefs = Json::object();
    std::vector<std::string> watch;
    std::vector<ScriptEvent> events;  // in the order they run
};

// Reads a script; every problem goes to errors as "FILE: PATH: message". Empty when any.
std::optional<Script> ParseScript(std::string_view text, const std::string& fileLabel,
                                  std::vector<std::string>& errors);

struct ScriptOptions {
    std::filesystem::path script;
    std::filesystem::path report;
    std::optional<std::string> scene;                // overrides the script's
    std::optional<std::filesystem::path> sceneFile;  // a scene file instead of a scene by name
    std::optional<std::uint64_t> seed;               // overrides the script's
    std::optional<std::filesystem::path> dataDir;  // the user's data folder; fresh and temporary if not given
    std::optional<std::filesystem::path> screenshot;  // a picture of the last frame
    // The run lasts this many seconds of game time instead of the script's duration (events
    // later than that are not played); without a script, instead of the single frame.
    std::optional<double> after;
    std::filesystem::path assetRoot;  // empty: Assets::FindRoot()
};

struct ScriptResult {
    // 0 when the run completed; 2 for a bad script, scene or argument (a scene that fails to load
    // during the run included); 1 when the run completed but some of its events failed (a press of
    // a button that is not shown, say) or its screenshot could not be written.
    int status = 0;
    std::string reportText;           // what was written to the report file
    std::vector<std::string> errors;  // why the run did not happen (also for status 1)
};

// Plays the script and writes the report file.
ScriptResult RunScript(const ScriptOptions& options);

// The same run a frame at a time, for a host that owns the frame loop (the browser's page):
// Start, then Step until it says the run is over, then Finish for the result and the report file.
// RunScript is exactly that in one go.
class ScriptSession final {
public:
    explicit ScriptSession(const ScriptOptions& options);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    // Reads the script and the project and starts the scene; false (Finish then gives the
    // reasons) when the run cannot start. shown draws the run in a window as it plays (the
    // page's canvas), which changes nothing in the run or its report.
    bool Start(bool shown);
    // Runs the events due and one frame; false once the run is over.
    bool Step();
    // Plays what is left, then writes the report; the result of the whole run.
    ScriptResult Finish();
    // The game time of one frame of the run.
    [[nodiscard]] float FrameTime() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Plays the script where the program runs. On the desktop that is RunScript, and its result is
// returned. In the browser the run is drawn on the page's canvas, keeping to real time a few
// frames per animation frame: nothing is returned, done gets the result when the run is over,
// and the page hears the exit status.
std::optional<ScriptResult> PlayScript(const ScriptOptions& options,
                                       std::function<void(const ScriptResult&)> done);

// The data folder stands for itself in reports of runs in a fresh temporary folder, so two runs
// of the same script give the same text wherever their folder was made.
inline constexpr const char* kReportDataDir = "<data-dir>";

}  // namespace engine
