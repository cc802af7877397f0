// The save file and its stamp. The file's last-write time goes into the preferences, and a file
// whose time matches no stamp was replaced or touched outside the game: it is put aside at the
// next start.
//
// A save survives a kill at any point and a full disk at any write: the new file is written whole
// beside the old one and its time recorded as the next stamp before it takes the old one's place;
// only then does it become the stamp. Whatever point a run stops at, the file on disk is named by
// one of the two stamps, so the next start loads either the old progress or the new. Before the
// next stamp is recorded, the stamp is brought up to the file now in place, so the two stamps
// always name the old file and the new one between them.
#include <charconv>
#include <filesystem>
#include <optional>

#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"

namespace silkline {

namespace {

constexpr const char* kStampKey = "DataGame";
constexpr const char* kNextStampKey = "DataGameNext";
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
// The last tick of 31 December 9999: later instants are not dates.
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

std::optional<std::int64_t> StoredStamp(const char* key) {
    auto& prefs = engine::Runtime::Get().prefs();
    std::int64_t ticks = 0;
    if (!prefs.HasKey(key) || !GameManager::UnpackStamp(prefs.GetString(key), ticks)) return std::nullopt;
    return ticks;
}

// True when one of the stamps names a file of this time.
bool Stamped(std::int64_t fileTicks) {
    return StoredStamp(kStampKey) == fileTicks || StoredStamp(kNextStampKey) == fileTicks;
}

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
    engine::Storage::RemoveStaleTemporaries(fileDatapath, &runtime.log);
    engine::Storage::RemoveStaleTemporaries(fileDatapath + ".bad", &runtime.log);
    if (!engine::Storage::FileExists(fileDatapath)) return false;
    if (!StoredStamp(kStampKey) && !StoredStamp(kNextStampKey)) {
        // The file stays; the next save keeps it as ".bad" before it writes its own.
        runtime.log.Info("the save file has no valid stamp; starting with fresh data");
        return false;
    }
    auto fileTicks = engine::Storage::LastWriteTicks(fileDatapath);
    if (!fileTicks) {
        runtime.log.Error("cannot read the time of the save file " + fileDatapath);
        return false;
    }
    if (!Stamped(*fileTicks)) {
        if (KeepDiscardedSave(
                "its time does not match its stamp; it was replaced or touched outside the game"))
            engine::Storage::DeleteFile(fileDatapath);
        runtime.log.Info("starting with fresh data");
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

bool GameManager::KeepDiscardedSave(const std::string& why) {
    auto& log = engine::Runtime::Get().log;
    auto text = engine::Storage::ReadFile(fileDatapath);
    if (!text) {
        log.Error("cannot read the save file " + fileDatapath + " to keep it");
        return false;
    }
    const std::string badPath = fileDatapath + ".bad";
    std::string writeError;
    if (!engine::Storage::WriteFileAtomic(badPath, *text, &writeError)) {
        log.Error("the save file " + fileDatapath + ": " + why + "; cannot keep it as " + badPath + ": " +
                  writeError);
        return false;
    }
    log.Info("the save file " + fileDatapath + ": " + why + "; kept as " + badPath);
    return true;
}

bool GameManager::ReadyForReplace() {
    auto& runtime = engine::Runtime::Get();
    if (!engine::Storage::FileExists(fileDatapath)) return true;
    auto text = engine::Storage::ReadFile(fileDatapath);
    if (!text) return true;  // nothing there that could be kept
    std::string error;
    if (!ReadGameDataXml(*text, error)) {
        const std::string badPath = fileDatapath + ".bad";
        std::string writeError;
        if (!engine::Storage::WriteFileAtomic(badPath, *text, &writeError)) {
            runtime.log.Error("cannot keep the unreadable save file as " + badPath + ": " + writeError);
            return false;
        }
        runtime.log.Info("kept the unreadable save file as " + badPath);
        return true;
    }
    auto ticks = engine::Storage::LastWriteTicks(fileDatapath);
    if (!ticks || !Stamped(*ticks)) return KeepDiscardedSave("no stamp names it");
    if (StoredStamp(kStampKey) == *ticks) return true;
    // The last save was cut short after its file took its place; settle its stamp first, or the
    // next stamp about to be recorded would leave this file named by neither.
    return runtime.prefs().SetString(kStampKey, std::to_string(PackStamp(*ticks)));
}

void GameManager::SaveData() {
    if (gameData.data.empty()) return;
    auto& runtime = engine::Runtime::Get();
    const std::filesystem::path file(fileDatapath);
    if (file.has_parent_path()) engine::Storage::CreateDirectory(file.parent_path());
    if (!ReadyForReplace()) {
        runtime.log.Error("the save was not written, so the save file there stays as it is");
        return;
    }
    // Every way out below leaves a file on disk that one of the stamps names.
    std::string error;
    auto staged = engine::StagedFile::Write(file, WriteGameDataXml(gameData), &error);
    if (!staged) {
        runtime.log.Error("cannot write the save file: " + error);
        return;
    }
    const std::string stamp = std::to_string(PackStamp(staged->Ticks()));
    if (!runtime.prefs().SetString(kNextStampKey, stamp)) {
        runtime.log.Error("cannot write the save file: its stamp cannot be recorded");
        return;
    }
    if (!staged->Commit(&error)) {
        runtime.log.Error("cannot write the save file: " + error);
        return;
    }
    if (!runtime.prefs().SetString(kStampKey, stamp)) {
        runtime.log.Error("the save file is written but its stamp is not settled; the next save settles it");
        return;
    }
    runtime.prefs().DeleteKey(kNextStampKey);
}

}  // namespace silkline
