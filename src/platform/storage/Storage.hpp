#pragma once
// Files in the player's own data folder. Everything the game writes goes through a staged file: a
// temporary file beside the target, written whole and flushed, then renamed over it, so a crash, a
// kill or a full disk never leaves half a file behind. The save keeps the staged file's time before
// it takes the target's place, which is what lets it survive a kill between the two.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Log;

// A whole new file waiting beside its target. Dropped without Commit, it is removed and the target
// stays as it was.
class StagedFile final {
public:
    // Creates, writes, flushes and closes the temporary file; nullopt (and error) when any step fails.
    static std::optional<StagedFile> Write(const std::filesystem::path& target, const std::string& data,
                                           std::string* error = nullptr);
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&&) = delete;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // The last-write time the target will have once the file takes its place.
    [[nodiscard]] std::int64_t Ticks() const { return ticks_; }
    // Renames the file over the target and flushes the folder. On failure the target is as it was
    // unless the rename itself went through (then only the folder flush failed: error says so).
    bool Commit(std::string* error = nullptr);

private:
    StagedFile(std::filesystem::path target, std::filesystem::path temporary, std::int64_t ticks)
        : target_(std::move(target)), temporary_(std::move(temporary)), ticks_(ticks) {}
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::int64_t ticks_ = 0;
};

// Where a write can go wrong, for tests that make it go wrong at each place in turn.
enum class StorageStep { Create, Write, Flush, Close, Rename, FlushFolder, Remove };

// The storage's failure injection. Armed, the step'th storage step from now (counting from 0)
// fails: as a full disk (that step fails with ENOSPC, later ones work) or as a kill (that step and
// every later one has no effect at all, as if the process had died there). Disarmed, every step
// works. Tests only; the game never arms it.
class StorageFaults final {
public:
    enum class Kind { DiskFull, Kill };
    static void Arm(int step, Kind kind);
    static void Disarm();
    // Steps taken since the last Arm or Disarm.
    [[nodiscard]] static int StepsTaken();
    // True when the step now being taken is to fail; counts it. Called by the storage itself.
    static bool Fails(StorageStep step);
};

class Storage final {
public:
    // The per-user data folder, as SDL_GetPrefPath names it for this platform; on Linux that is
    // $XDG_DATA_HOME/silkline, else ~/.local/share/silkline, the folder earlier versions used.
    static std::filesystem::path DefaultUserFolder();
    // The folder earlier versions kept the save and the settings in on every platform.
    static std::filesystem::path LegacyUserFolder();
    // Moves everything from an old data folder into a new one and removes the old one once it is
    // empty. Nothing already in the new folder is overwritten: such an entry stays in the old
    // folder, and so does anything that cannot be moved, each named in the log. Copies across
    // file systems keep the files' last-write times, by which the save is recognised. False when
    // anything stayed behind.
    static bool MoveUserFolder(const std::filesystem::path& from, const std::filesystem::path& to, Log* log);

    explicit Storage(std::filesystem::path userFolder);

    [[nodiscard]] const std::filesystem::path& UserFolder() const { return userFolder_; }
    // The persistent data folder as a path string without a trailing separator. It is the folder
    // "data" inside the user folder, so a name glued straight onto it ("dataDataGame.txt") still
    // lands inside the game's own folder.
    [[nodiscard]] std::string PersistentDataPath() const;

    static bool FileExists(const std::filesystem::path& path);
    static bool DeleteFile(const std::filesystem::path& path);
    static bool CreateDirectory(const std::filesystem::path& path);
    // The whole of a regular file of at most kMaxReadBytes; nothing for a missing or unreadable
    // file, a device, a pipe or a folder at the path, or a longer file (the save and the
    // preferences are a few kilobytes, so what is bigger is not ours and is never read whole).
    static constexpr std::size_t kMaxReadBytes = 16u * 1024u * 1024u;
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // On failure error says why and the old file stays whole, unless only the last step (flushing
    // the folder after the rename) failed: then the new file is in place.
    static bool WriteFileAtomic(const std::filesystem::path& path, const std::string& data,
                                std::string* error = nullptr);
    // For outputs named on the command line (reports, screenshots): like WriteFileAtomic, but only
    // a regular file (or nothing) at the path is replaced; a symlink, a device, a folder or a pipe
    // there is refused and left alone.
    static bool WriteOutputFile(const std::filesystem::path& path, const std::string& data,
                                std::string* error = nullptr);
    // Removes the temporary files that writes of path left behind when they were cut short. Call it
    // before anything writes path in this run; names of removed files go to the log.
    static void RemoveStaleTemporaries(const std::filesystem::path& path, Log* log);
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
