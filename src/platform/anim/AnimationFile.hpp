#pragma once
// Reading animator files ("silkline-animator/1") and clip files ("silkline-clip/1") into the model
// of Animation.hpp, through the shared JSON reader. Every number is checked against what the
// animator can play (Limits.hpp): times and lengths, speeds, scales and values of tracks.

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/Animation.hpp"

namespace engine {

inline constexpr const char* kAnimatorFormat = "silkline-animator/1";
inline constexpr const char* kClipFormat = "silkline-clip/1";

// Finds a clip file named inside an animator file; null with error set when it cannot be read.
using ClipResolver =
    std::function<std::shared_ptr<const AnimationClip>(const std::string& path, std::string& error)>;

// Reads an animator document. Errors read "FILE: PATH: message" with PATH inside the document
// (for example "states.Idle.clip.frames[0].t"). Pictures and the values of component tracks are
// checked through assets when it is given.
std::shared_ptr<AnimatorController> ParseAnimatorController(const Json& doc, const std::string& file,
                                                            const ClipResolver& clips,
                                                            const AssetLookup& assets, std::string& error);
// Reads a clip document ("silkline-clip/1"), or the inline clip object of a state when
// standalone is false (no format key needed).
std::shared_ptr<AnimationClip> ParseAnimationClip(const Json& doc, const std::string& file,
                                                  const std::string& where, bool standalone,
                                                  const AssetLookup& assets, std::string& error);

}  // namespace engine
