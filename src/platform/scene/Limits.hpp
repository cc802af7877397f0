#pragma once
// What the loaders accept, in one place. Every limit is far beyond what a level needs and well
// inside what the physics, the animator and the frame loop can hold; a file past one is refused
// with a message naming the value, never clamped. docs/scene-format.md lists them for designers.

#include <cstddef>

namespace engine::limits {

// Any data file (project, scene, template, animator, clip, script): bigger is not a level but a
// damaged or endless input, so reading stops here.
inline constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
// Lists and objects inside one another in a JSON file.
inline constexpr int kMaxJsonDepth = 256;
// Objects inside one another in a scene or template file.
inline constexpr int kMaxObjectDepth = 64;
// Objects built by one scene or template file, template copies included.
inline constexpr std::size_t kMaxObjectsPerFile = 100000;
// Template files loaded by one runtime, and templates that use templates that use templates.
inline constexpr std::size_t kMaxTemplateFiles = 1000;
inline constexpr std::size_t kMaxTemplateChain = 16;

// Numbers of component fields (speeds, sizes, masses, gravity scales, offsets...), positions and
// angles: a metre is 64 picture pixels, so this is a level 10 km wide.
inline constexpr double kMaxFieldNumber = 1.0e4;
// Scales of objects and of animated scales.
inline constexpr double kMaxScale = 1.0e3;
// Gravity of the project, in metres per second squared.
inline constexpr double kMaxGravity = 1.0e3;
// The UI's reference resolution, in pixels per side.
inline constexpr double kMaxReferencePixels = 16384.0;

// Clip lengths, key, frame and event times, in seconds.
inline constexpr double kMaxClipSeconds = 3600.0;
// A looping clip with events plays them once per pass: a shorter loop would fire them by the
// thousand every frame.
inline constexpr double kMinLoopingEventClipSeconds = 0.01;
// Playback speed of an animator state, either way.
inline constexpr double kMaxAnimationSpeed = 100.0;
// Default values of animator parameters and the thresholds they are compared with: whole-number
// parameters are held as ints.
inline constexpr double kMaxAnimatorValue = 1.0e9;
// Passes over a looping clip that one animator plays in one frame; a faster playback skips the
// events of the passes before the last ones.
inline constexpr int kMaxLoopPassesPerFrame = 100;

// A scripted run's duration, its events' times and --after, in seconds of game time (an hour is
// 216 000 frames at 60 per second).
inline constexpr double kMaxScriptSeconds = 3600.0;
// Events of one script.
inline constexpr std::size_t kMaxScriptEvents = 100000;

}  // namespace engine::limits
