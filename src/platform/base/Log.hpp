#pragma once
// The engine's log: short informational and error lines. Every line is kept for reports and tests;
// windowed runs also echo them to the terminal.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogEntry {
    double time = 0;
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log final {
public:
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return entries_; }
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] int Count(std::string_view text) const;
    void Clear() { entries_.clear(); }

    // Echo lines to standard error as they are written.
    bool echo = false;
    // Supplies the game time stamped on each line.
    std::function<double()> clock;

private:
    std::vector<LogEntry> entries_;
};

// The log of the current runtime (standard error when none runs).
void LogInfo(std::string_view text);
void LogError(std::string_view text);

}  // namespace engine
