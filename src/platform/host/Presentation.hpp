#pragma once
// The face of the presentation layer (window, drawing, animation, UI, input, sound, ads) as the
// application and the scripted runs use it. Every facility has an SDL2 backend and a headless one.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.hpp"
#include "platform/ui/InputDevices.hpp"

namespace engine {

class Runtime;

enum class PresentationMode {
    Headless,   // no window, no sound device; sounds and ads are recorded
    Windowed,   // a real window and sound
    Offscreen,  // SDL's dummy video driver and the software renderer, for screenshots
};

// Cancel lets go of a finger whose release will never come (the window lost it): handlers hear
// it as a release, but it never clicks.
enum class PointerPhase { Down, Move, Up, Cancel };

// One pointer event in canvas pixels of the reference resolution, origin bottom-left, y up.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vec2 position{};
};

struct RecordedSound {
    double t = 0;
    std::string channel;  // "music" or "fx"
    std::string clip;
    bool audible = true;
};

struct RecordedAdEvent {
    double t = 0;
    std::string event;
};

// Adds the input, UI, animation, visibility, sound, ad and drawing systems to the runtime and the
// asset loaders for pictures, sounds, animator files and fonts.
void InstallPresentation(Runtime& runtime, PresentationMode mode);
// Queues a pointer event for the next frame's input phase.
void InjectPointer(Runtime& runtime, const PointerEvent& event);
// Queues a key, gamepad button or stick event (SDL names) for the next frame's input phase.
void InjectDevice(Runtime& runtime, const DeviceEvent& event);
// Taps the centre of a shown UI button: selector is "Type.Operation" (the first shown button bound
// to it) or the button's object path. False with error set when there is none.
bool PressButton(Runtime& runtime, const std::string& selector, bool byObjectPath, std::string& error);
// Plays frames in a window until the player quits; returns the exit status.
int RunWindowed(Runtime& runtime);
// The same for a runtime handed over whole. On the desktop it returns when the player quits; in
// the browser, whose page owns the frame loop, it keeps the runtime and returns at once, and the
// page's animation frames play the game from then on.
int RunWindowedOwned(std::unique_ptr<Runtime> runtime);
// True where the page owns the frame loop (the browser): a long run then goes a frame at a time
// through RunEachFrame instead of looping.
bool HostOwnsFrameLoop();
// Calls frame with the real seconds since the previous call until it returns false: once per
// animation frame of the page in the browser (returning at once), in a loop right here on the
// desktop.
void RunEachFrame(std::function<bool(double seconds)> frame);
// Tells the page that a scripted run ended with this exit status; nothing on the desktop.
void TellHostScriptEnded(int status);
// Draws the current scene offscreen and writes a PNG.
bool RenderScreenshot(Runtime& runtime, const std::filesystem::path& file, std::string& error);
// What the headless backends recorded.
const std::vector<RecordedSound>& RecordedSounds(Runtime& runtime);
const std::vector<RecordedAdEvent>& RecordedAds(Runtime& runtime);

}  // namespace engine
