#include "platform/audio/AudioClip.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cstdint>
#include <cstring>

#include <cerrno>

namespace engine {

namespace {

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Reads the chunk heads where they lie, without a stream: every sound of a level is measured at
// start-up and only a few bytes of each are wanted.
class WaveFile final {
public:
    explicit WaveFile(const std::string& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        // The heads of a plain file all lie in its first bytes: one read serves them.
        while (fd_ >= 0) {
            const ssize_t n = ::pread(fd_, start_.data(), start_.size(), 0);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) startSize_ = static_cast<std::size_t>(n);
            break;
        }
    }
    ~WaveFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    [[nodiscard]] bool Open() const { return fd_ >= 0; }
    // The next size bytes into out; false when the file ends first.
    bool Read(unsigned char* out, std::size_t size) {
        if (at_ + size <= startSize_) {
            std::memcpy(out, start_.data() + at_, size);
            at_ += size;
            return true;
        }
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::pread(fd_, out + got, size - got, static_cast<off_t>(at_ + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            got += static_cast<std::size_t>(n);
        }
        at_ += size;
        return true;
    }
    void Skip(std::uint64_t bytes) { at_ += bytes; }

private:
    int fd_;
    std::uint64_t at_ = 0;
    std::array<unsigned char, 256> start_{};
    std::size_t startSize_ = 0;
};

}  // namespace

bool ReadWaveLength(const std::string& file, double& seconds, std::string& error) {
    WaveFile in(file);
    if (!in.Open()) {
        error = "cannot be read";
        return false;
    }
    std::array<unsigned char, 12> riff{};
    if (!in.Read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAVE file";
        return false;
    }
    std::uint32_t byteRate = 0;
    // Chunks follow one another; "fmt " gives the byte rate, "data" the amount of sound.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> head{};
        if (!in.Read(head.data(), head.size())) break;
        const std::uint32_t size = Le32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.Read(fmt.data(), fmt.size())) break;
            byteRate = Le32(fmt.data() + 8);
            if (Le16(fmt.data() + 2) == 0 || byteRate == 0) {
                error = "a WAVE file without channels or rate";
                return false;
            }
            in.Skip(size - fmt.size() + (size & 1u));
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (byteRate == 0) break;
            seconds = static_cast<double>(size) / byteRate;
            return true;
        } else {
            in.Skip(size + (size & 1u));
        }
    }
    error = "a WAVE file without a format or sound";
    return false;
}

}  // namespace engine
