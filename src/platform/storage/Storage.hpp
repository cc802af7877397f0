#pragma once
// Files in the player's own data folder. Everything the game writes goes through WriteFileAtomic:
// a temporary file beside the target, flushed, then renamed over it, so a crash, a kill or a full
// disk never leaves half a file behind.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Storage final {
public:
    // The per-user data folder: $XDG_DATA_HOME/silkline, else ~/.local/share/silkline.
    static std::filesystem::path DefaultUserFolder();

    explicit Storage(std::filesystem::path userFolder);

    [[nodiscard]] const std::filesystem::path& UserFolder() const { return userFolder_; }
    // The persistent data folder as a path string without a trailing separator. It is the folder
    // "data" inside the user folder, so a name glued straight onto it ("dataDataGame.txt") still
    // lands inside the game's own folder.
    [[nodiscard]] std::string PersistentDataPath() const;

    static bool FileExists(const std::filesystem::path& path);
    static bool DeleteFile(const std::filesystem::path& path);
    static bool CreateDirectory(const std::filesystem::path& path);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // On failure the old file stays whole and error says why.
    static bool WriteFileAtomic(const std::filesystem::path& path, const std::string& data,
                                std::string* error = nullptr);
    // Last-write time in 100-ns ticks since midnight, 1 January of year 1, UTC.
    static std::optional<std::int64_t> LastWriteTicks(const std::filesystem::path& path);
    // Scripted runs stamp the files they write from a clock of their own (a fixed start plus game
    // time), so saves and the stamps kept of them come out the same in every run. The clock gives
    // ticks as LastWriteTicks reads them; an empty function restores the real clock.
    static void SetWriteClock(std::function<std::int64_t()> ticks);

private:
    std::filesystem::path userFolder_;
};

}  // namespace engine
