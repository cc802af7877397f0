#include "platform/storage/Storage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::function<std::int64_t()>& WriteClock() {
    static std::function<std::int64_t()> clock;
    return clock;
}
// Ticks from year 1 to the Unix epoch.
constexpr std::int64_t kEpochTicks = 621355968000000000LL;
}  // namespace

void Storage::SetWriteClock(std::function<std::int64_t()> ticks) { WriteClock() = std::move(ticks); }

fs::path Storage::DefaultUserFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "silkline";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "silkline";
    }
    return fs::temp_directory_path() / "silkline";
}

Storage::Storage(fs::path userFolder) : userFolder_(std::move(userFolder)) {}

std::string Storage::PersistentDataPath() const { return (userFolder_ / "data").string(); }

bool Storage::FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Storage::DeleteFile(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Storage::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

std::optional<std::string> Storage::ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Storage::WriteFileAtomic(const fs::path& path, const std::string& data, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    fs::path dir = path.parent_path();
    if (!dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
    }
    std::string tmpl = (dir.empty() ? fs::path(".") : dir).string() + "/." + path.filename().string() + ".XXXXXX";
    std::string buf = tmpl;
    int fd = ::mkstemp(buf.data());
    if (fd < 0) return fail("cannot create a temporary file in " + dir.string() + ": " + std::strerror(errno));
    std::size_t off = 0;
    while (off < data.size()) {
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(buf.c_str());
            return fail("cannot write " + path.string() + ": " + why);
        }
        off += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string why = std::strerror(errno);
        ::close(fd);
        ::unlink(buf.c_str());
        return fail("cannot flush " + path.string() + ": " + why);
    }
    ::fchmod(fd, 0644);
    if (::close(fd) != 0) {
        ::unlink(buf.c_str());
        return fail("cannot close " + path.string());
    }
    if (::rename(buf.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(buf.c_str());
        return fail("cannot replace " + path.string() + ": " + why);
    }
    if (WriteClock()) {
        const std::int64_t unixTicks = WriteClock()() - kEpochTicks;
        struct timespec times[2] {};
        times[0].tv_sec = static_cast<time_t>(unixTicks / 10000000LL);
        times[0].tv_nsec = static_cast<long>((unixTicks % 10000000LL) * 100);
        times[1] = times[0];
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    return true;
}

std::optional<std::int64_t> Storage::LastWriteTicks(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return kEpochTicks + static_cast<std::int64_t>(st.st_mtim.tv_sec) * 10000000LL +
           static_cast<std::int64_t>(st.st_mtim.tv_nsec) / 100;
}

}  // namespace engine
