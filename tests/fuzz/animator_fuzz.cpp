// Feeds arbitrary bytes to the animator and clip readers, through the JSON reading the game's
// loaders use. Clip files named inside are not there, so the inline clips get the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationFile.hpp"
#include "platform/scene/JsonReader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> errors;
    auto doc = engine::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                     errors);
    if (!doc) return 0;
    const engine::ClipResolver noClips =
        [](const std::string& path, std::string& error) -> std::shared_ptr<const engine::AnimationClip> {
        error = path + ": no clip files here";
        return nullptr;
    };
    std::string error;
    (void)engine::ParseAnimatorController(*doc, "fuzz.json", noClips, {}, error);
    error.clear();
    (void)engine::ParseAnimationClip(*doc, "fuzz.json", "", true, {}, error);
    return 0;
}
