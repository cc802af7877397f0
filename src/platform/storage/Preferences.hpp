#pragma once
// The preferences store: integers and texts by key, in one JSON file in the user's data folder,
// written through atomically at every change so nothing set is lost to a crash.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Log;

class Preferences final {
public:
    // Reads the file if there is one. A file that does not parse is kept beside as ".bad" and the
    // store starts empty; the reason goes to the log.
    Preferences(std::filesystem::path file, Log* log);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    [[nodiscard]] const nlohmann::json& All() const { return values_; }
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

private:
    void Flush();

    std::filesystem::path file_;
    Log* log_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
