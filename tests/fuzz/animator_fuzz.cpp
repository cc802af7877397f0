// Feeds arbitrary bytes to the animator and clip readers. Clip files named inside are not there,
// so the inline clips get the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/anim/Animation.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Json doc = engine::Json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    const engine::ClipResolver noClips =
        [](const std::string& path, std::string& error) -> std::shared_ptr<const engine::AnimationClip> {
        error = path + ": no clip files here";
        return nullptr;
    };
    std::string error;
    (void)engine::ParseAnimatorController(doc, "fuzz.json", noClips, {}, error);
    error.clear();
    (void)engine::ParseAnimationClip(doc, "fuzz.json", "", true, {}, error);
    return 0;
}
