// The save file and its stamp. The file is written whole beside itself and renamed over the old
// one, and its last-write time goes into the preferences; a file whose time no longer matches the
// stamp was replaced or touched outside the game and is thrown away at the next start.
#include <charconv>
#include <filesystem>

#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"

namespace silkline {

namespace {

constexpr const char* kStampKey = "DataGame";
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
// The last tick of 31 December 9999: later instants are not dates.
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

}  // namespace

std::int64_t GameManager::PackStamp(std::int64_t ticks) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalKind);
}

bool GameManager::UnpackStamp(const std::string& text, std::int64_t& ticks) {
    std::int64_t packed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    const auto value = static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & kTicksMask);
    if (value > kMaxTicks) return false;
    ticks = value;
    return true;
}

GameData GameManager::FreshData() const {
    GameData fresh;
    fresh.data.emplace_back();
    fresh.gold = numberGoldNewData;
    return fresh;
}

bool GameManager::CheckGameContainData() const {
    return engine::Storage::FileExists(fileDatapath);
}

void GameManager::ResetData() {
    gameData = FreshData();
    engine::Storage::DeleteFile(fileDatapath);
}

bool GameManager::LoadData() {
    auto& runtime = engine::Runtime::Get();
    std::int64_t stamp = 0;
    const bool haveStamp =
        runtime.prefs().HasKey(kStampKey) && UnpackStamp(runtime.prefs().GetString(kStampKey), stamp);
    if (!engine::Storage::FileExists(fileDatapath)) return false;
    if (!haveStamp) {
        runtime.log.Info("the save file has no valid stamp; starting with fresh data");
        return false;
    }
    auto fileTicks = engine::Storage::LastWriteTicks(fileDatapath);
    if (!fileTicks) return false;
    if (*fileTicks != stamp) {
        engine::Storage::DeleteFile(fileDatapath);
        return false;
    }
    auto text = engine::Storage::ReadFile(fileDatapath);
    if (!text) {
        runtime.log.Error("cannot read the save file " + fileDatapath);
        return false;
    }
    std::string error;
    auto loaded = ReadGameDataXml(*text, error);
    if (!loaded) {
        runtime.log.Error("the save file " + fileDatapath + " is unreadable: " + error);
        return false;
    }
    gameData = std::move(*loaded);
    return true;
}

bool GameManager::KeepUnreadableSave() {
    auto& log = engine::Runtime::Get().log;
    auto text = engine::Storage::ReadFile(fileDatapath);
    if (!text) return true;  // nothing there to lose
    std::string error;
    if (ReadGameDataXml(*text, error)) return true;
    const std::string badPath = fileDatapath + ".bad";
    std::string writeError;
    if (!engine::Storage::WriteFileAtomic(badPath, *text, &writeError)) {
        log.Error("cannot keep the unreadable save file as " + badPath + ": " + writeError);
        return false;
    }
    log.Info("kept the unreadable save file as " + badPath);
    return true;
}

void GameManager::SaveData() {
    if (gameData.data.empty()) return;
    auto& runtime = engine::Runtime::Get();
    const std::filesystem::path file(fileDatapath);
    if (file.has_parent_path()) engine::Storage::CreateDirectory(file.parent_path());
    if (!KeepUnreadableSave()) {
        runtime.log.Error("the save was not written, so the unreadable save file stays as it is");
        return;
    }
    std::string error;
    if (!engine::Storage::WriteFileAtomic(file, WriteGameDataXml(gameData), &error)) {
        // The old file and its stamp stay as they were, so the next start still loads them.
        runtime.log.Error("cannot write the save file: " + error);
        return;
    }
    auto ticks = engine::Storage::LastWriteTicks(file);
    if (!ticks) {
        runtime.log.Error("cannot read the save file's time: " + fileDatapath);
        return;
    }
    runtime.prefs().SetString(kStampKey, std::to_string(PackStamp(*ticks)));
}

}  // namespace silkline
