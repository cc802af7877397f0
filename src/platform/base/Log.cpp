/*
 * Keeps log entries in memory, optionally echoing them to standard error, and lets them be
 * searched. The free functions use the runtime's log, or standard error alone when no runtime
 * exists.
 */
#include "platform/base/Log.hpp"

#include <iostream>

#include "platform/object/Runtime.hpp"

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    // Without a clock, entries are stamped 0.
    entries_.push_back(LogEntry{clock ? clock() : 0.0, level, std::string(text)});
    if (echo) std::cerr << (level == LogLevel::Error ? "error: " : "") << text << '\n';
}

bool Log::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int Log::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_) {
        // Matches the whole text, not a part of it.
        if (e.text == text) ++n;
    }
    return n;
}

void LogInfo(std::string_view text) {
    if (Runtime::Exists())
        Runtime::Get().log.Info(text);
    else
        std::cerr << text << '\n';
}

void LogError(std::string_view text) {
    if (Runtime::Exists())
        Runtime::Get().log.Error(text);
    else
        std::cerr << "error: " << text << '\n';
}

}  // namespace engine
