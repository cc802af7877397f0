#pragma once
// Small pieces shared by the readers of the game's JSON files (project, scenes, templates,
// scripts): parsing with a line and column in the message, the format check, and suggestions for
// misspelt names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Parses text as JSON. On a syntax error adds "FILE: line L, column C: ..." and returns nothing.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, const std::string& fileLabel,
                                            std::vector<std::string>& errors);

// Checks the "format" key against the one format this reader knows; false (with the error added)
// when the file is not an object, has no format, or has another one.
bool CheckFormat(const nlohmann::json& root, std::string_view expected, const std::string& fileLabel,
                 std::vector<std::string>& errors);

// " (did you mean \"x\"?)" for the closest of candidates when it is close enough, else "".
std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates);

// "a", "a/b" relative paths joined for messages: base + "." + key, or base + "[i]".
inline std::string JoinKey(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}
inline std::string JoinIndex(const std::string& base, std::size_t index) {
    return base + "[" + std::to_string(index) + "]";
}

}  // namespace engine
