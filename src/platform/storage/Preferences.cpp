#include "platform/storage/Preferences.hpp"

#include "platform/base/Log.hpp"
#include "platform/storage/Storage.hpp"

namespace engine {

Preferences::Preferences(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) {
    auto text = Storage::ReadFile(file_);
    if (!text) return;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    bool ok = parsed.is_object() && parsed.contains("values") && parsed["values"].is_object();
    if (ok) {
        for (auto& [k, v] : parsed["values"].items()) {
            if (v.is_number_integer() || v.is_string()) values_[k] = v;
        }
        return;
    }
    std::string bad = file_.string() + ".bad";
    std::error_code ec;
    std::filesystem::copy_file(file_, bad, std::filesystem::copy_options::overwrite_existing, ec);
    if (log_ != nullptr) log_->Error(file_.string() + ": preferences do not parse; kept as " + bad);
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(std::string(key)); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end() || !it->is_number_integer()) return fallback;
    return it->get<int>();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    Flush();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    Flush();
}

void Preferences::DeleteKey(std::string_view key) {
    values_.erase(std::string(key));
    Flush();
}

void Preferences::DeleteAll() {
    values_ = nlohmann::json::object();
    Flush();
}

void Preferences::Flush() {
    nlohmann::json doc = {{"format", "silkline-prefs/1"}, {"values", values_}};
    std::string error;
    if (!Storage::WriteFileAtomic(file_, doc.dump(2) + "\n", &error) && log_ != nullptr) {
        log_->Error("preferences not saved: " + error);
    }
}

}  // namespace engine
