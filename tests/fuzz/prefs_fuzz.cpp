// Feeds arbitrary bytes to the preferences reader. What it accepts must write back (as the store
// writes its file) to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/storage/Preferences.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::json values;
    std::string error;
    if (!engine::Preferences::ParseValues(std::string_view(reinterpret_cast<const char*>(data), size), values,
                                          error))
        return 0;
    const nlohmann::json doc = {{"format", "silkline-prefs/1"}, {"values", values}};
    nlohmann::json again;
    if (!engine::Preferences::ParseValues(doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace),
                                          again, error))
        std::abort();
    if (again != values) std::abort();
    return 0;
}
