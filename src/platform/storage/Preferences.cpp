/*
 * Keeps integer and string settings in memory as one JSON object and mirrors them to disk.
 * Construction loads the main file, or its backup copy when the main one is absent or damaged;
 * after that, lookups touch only memory. Each setter or delete changes memory first and then
 * rewrites the whole document through Flush, so a burst of changes costs a pair of file writes
 * apiece.
 */
#include "platform/storage/Preferences.hpp"

#include <cstdint>

#include "platform/base/Log.hpp"
#include "platform/storage/Storage.hpp"

namespace engine {

Preferences::Preferences(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) {
    Storage::RemoveStaleTemporaries(file_, log_);
    Storage::RemoveStaleTemporaries(BackupFile(), log_);
    if (ReadFrom(file_, true)) return;
    if (ReadFrom(BackupFile(), false) && log_ != nullptr)
        log_->Info(file_.string() + ": read the preferences from their copy " + BackupFile().string());
}

// Parsing runs with exceptions off, so malformed text yields a discarded value that fails the
// object test. The caller's values are replaced only on success, so a failed read leaves them as
// they were.
bool Preferences::ParseValues(std::string_view text, nlohmann::json& values, std::string& error) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("values") || !parsed["values"].is_object()) {
        error = parsed.is_discarded() ? "not JSON" : "not a preferences file (no \"values\" object)";
        return false;
    }
    nlohmann::json read = nlohmann::json::object();
    for (auto& [k, v] : parsed["values"].items()) {
        // Floats, booleans, nulls and nested values are dropped here, and so vanish from the file
        // at the next Flush.
        if (v.is_number_integer() || v.is_string()) read[k] = v;
    }
    values = std::move(read);
    return true;
}

// Returns false even when the damaged text was kept, which is what sends the constructor on to the
// backup. The ".bad" copy has to be made now, since the next Flush overwrites the original.
bool Preferences::ReadFrom(const std::filesystem::path& file, bool keepDamaged) {
    auto text = Storage::ReadFile(file);
    if (!text) return false;
    std::string error;
    if (ParseValues(*text, values_, error)) return true;
    if (!keepDamaged) {
        if (log_ != nullptr) log_->Error(file.string() + ": preferences do not parse (" + error + ")");
        return false;
    }
    const std::string bad = file.string() + ".bad";
    std::string writeError;
    if (!Storage::WriteFileAtomic(bad, *text, &writeError)) {
        if (log_ != nullptr)
            log_->Error(file.string() + ": preferences do not parse; cannot keep them: " + writeError);
        return false;
    }
    if (log_ != nullptr) log_->Error(file.string() + ": preferences do not parse; kept as " + bad);
    return false;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(std::string(key));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(std::string(key));
    // A string such as "5" is not converted; a wrong type reads like a missing key.
    if (it == values_.end() || !it->is_number_integer()) return fallback;
    // A hand-edited number past the int range reads as the fallback rather than wrapping.
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        // For example, 3000000000 parses as unsigned, exceeds 2147483647 and gives the fallback.
        return u <= static_cast<std::uint64_t>(INT32_MAX) ? static_cast<int>(u) : fallback;
    }
    const auto v = it->get<std::int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

bool Preferences::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    return Flush();
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    return Flush();
}

bool Preferences::DeleteKey(std::string_view key) {
    values_.erase(std::string(key));
    return Flush();
}

bool Preferences::DeleteAll() {
    values_ = nlohmann::json::object();
    return Flush();
}

// The result speaks for the main file only: a failed backup is logged and still returns true. When
// the main write fails, the backup keeps its older contents and the change stays in memory for the
// next Flush.
bool Preferences::Flush() {
    nlohmann::json doc = {{"format", "silkline-prefs/1"}, {"values", values_}};
    // Texts come from level data and scripts; a damaged one is written replaced, not refused.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    if (!Storage::WriteFileAtomic(file_, text, &error)) {
        if (log_ != nullptr) log_->Error("preferences not saved: " + error);
        return false;
    }
    // The copy is written only once the file itself is whole, so one of the two always is.
    if (!Storage::WriteFileAtomic(BackupFile(), text, &error) && log_ != nullptr)
        log_->Error("the copy of the preferences not saved: " + error);
    return true;
}

}  // namespace engine
