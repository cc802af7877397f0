#include "platform/storage/Storage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>

#include "platform/base/Log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::function<std::int64_t()>& WriteClock() {
    static std::function<std::int64_t()> clock;
    return clock;
}
// Ticks from year 1 to the Unix epoch.
constexpr std::int64_t kEpochTicks = 621355968000000000LL;
// What mkstemp fills in after the prefix.
constexpr std::size_t kTemporarySuffix = 6;

struct FaultState {
    bool armed = false;
    int at = 0;
    StorageFaults::Kind kind = StorageFaults::Kind::DiskFull;
    int taken = 0;
};
FaultState& Faults() {
    static FaultState state;
    return state;
}

std::string TemporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

fs::path FolderOf(const fs::path& target) {
    fs::path dir = target.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

std::int64_t TicksOf(const struct stat& st) {
    return kEpochTicks + static_cast<std::int64_t>(st.st_mtim.tv_sec) * 10000000LL +
           static_cast<std::int64_t>(st.st_mtim.tv_nsec) / 100;
}

// Removes a file through the injection point: a killed process removes nothing.
// In the browser the files live in memory and the page keeps the user's folder in IndexedDB: it
// copies the folder there after every finished write or removal, in one transaction, so a closed
// tab keeps either the old save or the new one, never half of one.
void KeepInBrowser() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.silklinePersist) Module.silklinePersist();
    });
#endif
}

void RemoveQuietly(const fs::path& path) {
    if (StorageFaults::Fails(StorageStep::Remove)) return;
    ::unlink(path.c_str());
}

}  // namespace

void StorageFaults::Arm(int step, Kind kind) {
    Faults() = FaultState{true, step, kind, 0};
}

void StorageFaults::Disarm() {
    Faults() = FaultState{};
}

int StorageFaults::StepsTaken() {
    return Faults().taken;
}

bool StorageFaults::Fails(StorageStep /*step*/) {
    FaultState& s = Faults();
    const int n = s.taken++;
    if (!s.armed) return false;
    const bool fails = s.kind == Kind::Kill ? n >= s.at : n == s.at;
    if (fails) errno = ENOSPC;
    return fails;
}

std::optional<StagedFile> StagedFile::Write(const fs::path& target, const std::string& data,
                                            std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<StagedFile> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    const fs::path dir = FolderOf(target);
    {
        std::error_code ec;
        fs::create_directories(dir, ec);
    }
    std::string name = (dir / TemporaryPrefix(target)).string() + std::string(kTemporarySuffix, 'X');
    if (StorageFaults::Fails(StorageStep::Create))
        return fail("cannot create a temporary file in " + dir.string() + ": " + std::strerror(errno));
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return fail("cannot create a temporary file in " + dir.string() + ": " + std::strerror(errno));
    // From here on the temporary file is removed on every way out but success.
    auto abandon = [&](const std::string& why) {
        const std::string reason = why + ": " + std::strerror(errno);
        ::close(fd);
        RemoveQuietly(name);
        return fail(reason);
    };
    std::size_t off = 0;
    const bool full = StorageFaults::Fails(StorageStep::Write);
    // A full disk takes part of the data before it refuses the rest.
    const std::size_t room = full ? data.size() / 2 : data.size();
    while (off < room) {
        const ssize_t n = ::write(fd, data.data() + off, room - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + target.string());
        }
        off += static_cast<std::size_t>(n);
    }
    if (full) {
        errno = ENOSPC;
        return abandon("cannot write " + target.string());
    }
    if (WriteClock()) {
        const std::int64_t unixTicks = WriteClock()() - kEpochTicks;
        struct timespec times[2]{};
        times[0].tv_sec = static_cast<time_t>(unixTicks / 10000000LL);
        times[0].tv_nsec = static_cast<long>((unixTicks % 10000000LL) * 100);
        times[1] = times[0];
        ::futimens(fd, times);
    }
    ::fchmod(fd, 0644);
    if (StorageFaults::Fails(StorageStep::Flush) || ::fsync(fd) != 0)
        return abandon("cannot flush " + target.string());
    struct stat st {};
    if (::fstat(fd, &st) != 0) return abandon("cannot read the time of " + target.string());
    if (StorageFaults::Fails(StorageStep::Close) || ::close(fd) != 0) {
        const std::string why = std::strerror(errno);
        RemoveQuietly(name);
        return fail("cannot close " + target.string() + ": " + why);
    }
    return StagedFile(target, name, TicksOf(st));
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), ticks_(other.ticks_) {
    other.temporary_.clear();
}

StagedFile::~StagedFile() {
    if (!temporary_.empty()) RemoveQuietly(temporary_);
}

bool StagedFile::Commit(std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    if (temporary_.empty()) return fail("nothing staged for " + target_.string());
    if (StorageFaults::Fails(StorageStep::Rename) || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        RemoveQuietly(temporary_);
        temporary_.clear();
        return fail("cannot replace " + target_.string() + ": " + why);
    }
    temporary_.clear();
    // The rename is only durable once the folder that holds the name is on the disk too.
    const int dirFd = StorageFaults::Fails(StorageStep::FlushFolder)
                          ? -1
                          : ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || ::fsync(dirFd) != 0) {
        const std::string why = std::strerror(errno);
        if (dirFd >= 0) ::close(dirFd);
        return fail("replaced " + target_.string() + " but cannot flush its folder: " + why);
    }
    ::close(dirFd);
    KeepInBrowser();
    return true;
}

void Storage::SetWriteClock(std::function<std::int64_t()> ticks) {
    WriteClock() = std::move(ticks);
}

fs::path Storage::LegacyUserFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "silkline";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "silkline";
    }
    return fs::temp_directory_path() / "silkline";
}

fs::path Storage::DefaultUserFolder() {
    // No organisation name: on Linux SDL then names the very folder earlier versions used.
    if (char* pref = SDL_GetPrefPath("", "silkline"); pref != nullptr) {
        std::string text(pref);
        SDL_free(pref);
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        const fs::path folder(text);
        // SDL takes a relative XDG_DATA_HOME as it stands; the base-directory rules ignore one.
        if (folder.is_absolute()) return folder;
    }
    return LegacyUserFolder();
}

namespace {

// The entries of a folder, listed before any of them moves.
std::vector<fs::path> EntriesOf(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) out.push_back(entry.path());
    return out;
}

// Moves one file or folder; a folder whose target exists already is merged entry by entry, and a
// file whose target exists stays where it is, so nothing already in the new place is overwritten.
void MoveEntry(const fs::path& from, const fs::path& to, Log* log, bool& keptAny) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(from, ec);
    if (ec) return;
    if (fs::exists(fs::symlink_status(to, ec))) {
        if (fs::is_directory(st) && fs::is_directory(to, ec)) {
            for (const fs::path& entry : EntriesOf(from))
                MoveEntry(entry, to / entry.filename(), log, keptAny);
            fs::remove(from, ec);  // only goes when it is empty
            return;
        }
        keptAny = true;
        if (log != nullptr)
            log->Info("kept " + from.string() + ": " + to.string() + " is there already and stays as it is");
        return;
    }
    fs::rename(from, to, ec);
    if (!ec) return;
    // Another file system: copy with the original's times (the save is known by its time), put
    // the copy in place under its own name, and only then remove the original.
    const fs::path temporary = to.parent_path() / ("." + to.filename().string() + ".moving");
    fs::remove_all(temporary, ec);
    ec.clear();
    if (fs::is_directory(st)) {
        fs::create_directories(to, ec);
        if (!ec) {
            for (const fs::path& entry : EntriesOf(from))
                MoveEntry(entry, to / entry.filename(), log, keptAny);
        }
        fs::remove(from, ec);
        return;
    }
    if (!fs::is_regular_file(st)) {
        keptAny = true;
        return;
    }
    const auto when = fs::last_write_time(from, ec);
    if (!ec) fs::copy_file(from, temporary, ec);
    if (!ec) fs::last_write_time(temporary, when, ec);
    if (!ec) fs::rename(temporary, to, ec);
    if (ec) {
        keptAny = true;
        fs::remove(temporary, ec);
        if (log != nullptr)
            log->Error("cannot move " + from.string() + " to " + to.string() + "; it stays where it is");
        return;
    }
    fs::remove(from, ec);
}

}  // namespace

bool Storage::MoveUserFolder(const fs::path& from, const fs::path& to, Log* log) {
    std::error_code ec;
    if (!fs::is_directory(from, ec) || fs::equivalent(from, to, ec)) return true;
    if (!CreateDirectory(to)) {
        if (log != nullptr)
            log->Error("cannot create the data folder " + to.string() + "; the old one stays in use");
        return false;
    }
    if (log != nullptr)
        log->Info("moving the saved games and settings from " + from.string() + " to " + to.string());
    bool keptAny = false;
    for (const fs::path& entry : EntriesOf(from)) MoveEntry(entry, to / entry.filename(), log, keptAny);
    fs::remove(from, ec);
    return !keptAny;
}

Storage::Storage(fs::path userFolder) : userFolder_(std::move(userFolder)) {}

std::string Storage::PersistentDataPath() const {
    return (userFolder_ / "data").string();
}

bool Storage::FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Storage::DeleteFile(const fs::path& path) {
    if (StorageFaults::Fails(StorageStep::Remove)) return false;
    std::error_code ec;
    const bool removed = fs::remove(path, ec);
    if (removed) KeepInBrowser();
    return removed;
}

bool Storage::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

std::optional<std::string> Storage::ReadFile(const fs::path& path) {
    // Opened without waiting, so a pipe put where a save should be cannot hold the start up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) > kMaxReadBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || text.size() + static_cast<std::size_t>(n) > kMaxReadBytes) {
            ::close(fd);  // unreadable, or grew past the limit while being read
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

bool Storage::WriteFileAtomic(const fs::path& path, const std::string& data, std::string* error) {
    auto staged = StagedFile::Write(path, data, error);
    return staged && staged->Commit(error);
}

bool Storage::WriteOutputFile(const fs::path& path, const std::string& data, std::string* error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (error != nullptr) {
            const char* what = S_ISLNK(st.st_mode)                          ? "a symbolic link"
                               : S_ISDIR(st.st_mode)                        ? "a folder"
                               : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                            : "not a regular file";
            *error = path.string() + " is " + what + "; only a regular file there is replaced";
        }
        return false;
    }
    return WriteFileAtomic(path, data, error);
}

void Storage::RemoveStaleTemporaries(const fs::path& path, Log* log) {
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kTemporarySuffix || !name.starts_with(prefix)) continue;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
        std::error_code removeEc;
        if (fs::remove(it->path(), removeEc) && log != nullptr)
            log->Info("removed " + it->path().string() + ", left by a write that was cut short");
    }
}

std::optional<std::int64_t> Storage::LastWriteTicks(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return TicksOf(st);
}

}  // namespace engine
