// Feeds arbitrary bytes to the script reader of scripted runs.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/script/Script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> errors;
    (void)engine::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), "script.json",
                              errors);
    return 0;
}
