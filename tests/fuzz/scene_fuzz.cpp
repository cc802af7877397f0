// Feeds arbitrary bytes to the scene-file reader. Whatever comes in, it must answer with errors,
// never with a crash, a hang, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzComponents.hpp"
#include "platform/scene/SceneFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Runtime& rt = fuzzfixtures::TheRuntime(SILKLINE_FUZZ_ASSETS, 2000);
    std::vector<std::string> errors;
    // Built, never started: the reader is under test here, not every component's hooks.
    auto scene = engine::BuildSceneFromText(rt, text, "fuzz.json", "Fuzz", 0, errors);
    scene.reset();
    return 0;
}
