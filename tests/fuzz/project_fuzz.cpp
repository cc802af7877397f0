// Feeds arbitrary bytes to the project-file reader.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/ProjectFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both the result and the errors are thrown away: rejected input is a normal outcome, and only
    // a crash counts as failure.
    std::vector<std::string> errors;
    (void)engine::ParseProjectFile(std::string_view(reinterpret_cast<const char*>(data), size),
                                   "project.json", errors);
    return 0;
}
