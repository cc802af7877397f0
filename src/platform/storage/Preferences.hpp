#pragma once
// The preferences store: integers and texts by key, in one JSON file in the user's data folder,
// written through atomically at every change so nothing set is lost to a crash. A second copy
// beside it (".bak") is written after the first, so a file damaged or removed outside the game
// costs nothing: the store reads the other.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Log;

class Preferences final {
public:
    // Reads the file if there is one, else its copy. A file that does not parse is kept beside as
    // ".bad" and the copy is read instead; the reason goes to the log.
    Preferences(std::filesystem::path file, Log* log);

    // The values of a preferences file's text; false (values untouched, error set) when it is not
    // one.
    static bool ParseValues(std::string_view text, nlohmann::json& values, std::string& error);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;
    // Each change is written at once; false (with a log line) when the file could not be written,
    // though the value holds for the rest of the run.
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    [[nodiscard]] const nlohmann::json& All() const { return values_; }
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }
    [[nodiscard]] std::filesystem::path BackupFile() const { return file_.string() + ".bak"; }

private:
    bool Flush();
    bool ReadFrom(const std::filesystem::path& file, bool keepDamaged);

    std::filesystem::path file_;
    Log* log_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
