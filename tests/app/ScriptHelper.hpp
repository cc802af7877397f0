#pragma once
// Scripted journeys for game tests: write the script as JSON, get the report back as JSON.
//
//   auto run = silkline::testing::RunJourney(script, {.scene = "Level 1"});          // in-process
//   auto run = silkline::testing::RunJourneyBinary(script, {.scene = "Level 1"});    // the program
//   ASSERT_EQ(run.status, 0) << run.errors;
//   EXPECT_EQ(run.report["final"]["gameStatus"], "Playing");
//
// In-process runs are quick and need no runtime of the test alive (a run makes its own), but they
// share the process's class-level slots (the game status, singleton instances) with whatever ran
// before in it. Runs of the program (SILKLINE_BINARY, set by the build for game tests) are how CI
// and designers run journeys, and start from a clean process every time.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Application.hpp"
#include "platform/script/Script.hpp"

namespace silkline::testing {

struct JourneyOptions {
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> sceneFile;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
};

struct Journey {
    int status = -1;
    nlohmann::json report;   // null when no report was written
    std::string reportText;  // byte for byte
    std::string errors;      // what the run said was wrong, one line each
};

namespace detail {

// A folder for the script and the report of one run, removed afterwards.
class JourneyFolder final {
public:
    JourneyFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "silkline-journey-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data()); made != nullptr) path_ = made;
    }
    ~JourneyFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    JourneyFolder(const JourneyFolder&) = delete;
    JourneyFolder& operator=(const JourneyFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void ReadReport(const std::filesystem::path& file, Journey& j) {
    if (!std::filesystem::exists(file)) return;
    j.reportText = ReadAll(file);
    j.report = nlohmann::json::parse(j.reportText, nullptr, false);
}

}  // namespace detail

inline Journey RunJourney(const nlohmann::json& script, const JourneyOptions& options = {}) {
    silkline::app::InstallGameReportHooks();
    detail::JourneyFolder folder;
    std::ofstream(folder.Path() / "script.json") << script.dump(2);
    engine::ScriptOptions o;
    o.script = folder.Path() / "script.json";
    o.report = folder.Path() / "report.json";
    o.scene = options.scene;
    o.sceneFile = options.sceneFile;
    o.seed = options.seed;
    o.dataDir = options.dataDir;
    engine::ScriptResult r = engine::RunScript(o);
    Journey j;
    j.status = r.status;
    for (const auto& e : r.errors) j.errors += e + "\n";
    if (r.status == 0) detail::ReadReport(o.report, j);
    return j;
}

#ifdef SILKLINE_BINARY
// Runs the program with these arguments (no shell in between); status and standard error.
inline int RunProgram(const std::vector<std::string>& args, std::string& errors,
                      std::string* output = nullptr) {
    detail::JourneyFolder folder;
    const auto errFile = folder.Path() / "stderr.txt";
    const auto outFile = folder.Path() / "stdout.txt";
    std::vector<std::string> all = {SILKLINE_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, 2);
        if (out >= 0) ::dup2(out, 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) < 0) return -1;
    errors = detail::ReadAll(errFile);
    if (output != nullptr) *output = detail::ReadAll(outFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline Journey RunJourneyBinary(const nlohmann::json& script, const JourneyOptions& options = {}) {
    detail::JourneyFolder folder;
    std::ofstream(folder.Path() / "script.json") << script.dump(2);
    const auto report = folder.Path() / "report.json";
    std::vector<std::string> args = {"--headless", "--script", (folder.Path() / "script.json").string(),
                                     "--report", report.string()};
    if (options.scene) args.insert(args.end(), {"--scene", *options.scene});
    if (options.sceneFile) args.insert(args.end(), {"--scene-file", options.sceneFile->string()});
    if (options.seed) args.insert(args.end(), {"--seed", std::to_string(*options.seed)});
    if (options.dataDir) args.insert(args.end(), {"--data-dir", options.dataDir->string()});
    Journey j;
    j.status = RunProgram(args, j.errors);
    if (j.status == 0) detail::ReadReport(report, j);
    return j;
}
#endif

}  // namespace silkline::testing
