// Feeds arbitrary bytes to the save-file reader. What it accepts must write back to a file that
// reads as the same progress.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/GameData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto read = silkline::ReadGameDataXml(text, error);
    if (!read) return 0;
    auto again = silkline::ReadGameDataXml(silkline::WriteGameDataXml(*read), error);
    if (!again || !(*again == *read)) std::abort();
    return 0;
}
