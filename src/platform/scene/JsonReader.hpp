#pragma once
// The one way the game's data files are read: the project, scenes, templates, animators, clips and
// scripts. Every problem is one line "FILE: PATH: message", PATH naming the key inside the file
// ("scenes[0].file", "/Level/Walker/AIEnemyMoveLand.speedMove"); misspelt keys and names come with
// a "did you mean"; numbers are read with their range; asset paths never leave assets/; a file is
// read only up to the size limit and parsed only up to the nesting limit (Limits.hpp).
//
//   std::vector<std::string> errors;
//   auto text = engine::ReadDataFile(file, "scenes/level_1.json", errors);
//   auto root = text ? engine::ParseJsonText(*text, "scenes/level_1.json", errors) : std::nullopt;
//   engine::JsonReader r("scenes/level_1.json", errors);
//   float step = 0.02f;
//   if (root && r.CheckFormat(*root, "silkline-project/1")) r.Float((*root)["physicsStep"], "physicsStep",
//   0.001, 1, step);

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Math.hpp"

namespace engine {

using Json = nlohmann::json;
class Component;
struct FieldInfo;

// The whole text of a data file, read up to limits::kMaxFileBytes: a longer file, a device that
// never ends or a pipe is refused once that much has come. Nothing (with the error added) when the
// file cannot be read or is too long.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file, const std::string& fileLabel,
                                        std::vector<std::string>& errors);

// Parses text as JSON. On a syntax error, or nesting deeper than limits::kMaxJsonDepth, adds
// "FILE: line L, column C: ..." and returns nothing.
std::optional<Json> ParseJsonText(std::string_view text, const std::string& fileLabel,
                                  std::vector<std::string>& errors);

// " (did you mean \"x\"?)" for the closest of candidates when it is close enough, else "".
std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates);

// Paths inside a file for messages: base + "." + key, or base + "[i]".
inline std::string JoinKey(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}
inline std::string JoinIndex(const std::string& base, std::size_t index) {
    return base + "[" + std::to_string(index) + "]";
}

// A number as JSON writes it, for messages: 0.001, 3600.0, 1e+30.
std::string FormatNumber(double value);

// The first number in a written field value beyond limits::kMaxFieldNumber, as a message ("" when
// every number fits). Whole-number fields (counts, scores) are not bounded by it.
std::string FieldNumbersBeyondLimits(const Json& written);
// The same for the value a component's field holds now.
std::string FieldBeyondLimits(const Component& component, const FieldInfo& field);

// Reads the values of one file, adding "FILE: PATH: message" lines to a shared list. Each typed
// read returns false (with the error added) when the value is missing its kind or its range, and
// leaves out untouched then.
class JsonReader final {
public:
    JsonReader(std::string fileLabel, std::vector<std::string>& errors);

    [[nodiscard]] const std::string& Label() const { return label_; }
    [[nodiscard]] std::vector<std::string>& Errors() const { return errors_; }
    // True while this reader has added no error.
    [[nodiscard]] bool Clean() const { return errors_.size() == start_; }

    // Adds "FILE: PATH: message" ("FILE: message" for the file as a whole); always false.
    bool Fail(const std::string& where, const std::string& message);

    // The root is an object whose "format" is the one this reader knows.
    bool CheckFormat(const Json& root, std::string_view expected);
    // Every key of obj is one of allowed; the others are reported as "unknown key" with a suggestion.
    bool Keys(const Json& obj, const std::string& where, const std::vector<std::string>& allowed);

    // min and max must lie within what a float holds for Float.
    bool Number(const Json& j, const std::string& where, double min, double max, double& out);
    bool Float(const Json& j, const std::string& where, double min, double max, float& out);
    bool Whole(const Json& j, const std::string& where, long long min, long long max, long long& out);
    bool Bool(const Json& j, const std::string& where, bool& out);
    bool Text(const Json& j, const std::string& where, std::string& out, bool nonEmpty = true);
    // minCount..maxCount numbers (at most four), each within ±limit, into out.
    bool Numbers(const Json& j, const std::string& where, std::size_t minCount, std::size_t maxCount,
                 double limit, float* out);
    bool Colour(const Json& j, const std::string& where, Color& out);
    // One of the names (by exact match), giving its index.
    bool Choice(const Json& j, const std::string& where, const std::vector<std::string>& names,
                std::size_t& out);
    // A file path under assets/ (no absolute path, no "..", no backslash).
    bool AssetPath(const Json& j, const std::string& where, std::string& out);

private:
    std::string label_;
    std::vector<std::string>& errors_;
    std::size_t start_;
};

}  // namespace engine
