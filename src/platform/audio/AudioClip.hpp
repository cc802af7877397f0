#pragma once
// A sound clip loaded from a file under assets/ (WAV, or anything SDL2_mixer decodes when a
// device is open). Headless, only the length is read from the file, so tests and scripted runs
// know how long a play lasts without a sound device.

#include <memory>
#include <string>

namespace engine {

class AudioClip final {
public:
    std::string path;   // as named under assets/
    double length = 0;  // seconds; 0 when the file does not say

    // The decoded samples when a mixer is open (a Mix_Chunk), else null.
    [[nodiscard]] void* Native() const { return native_.get(); }

private:
    friend class AudioSystem;
    std::shared_ptr<void> native_;
};

// Seconds of sound in a RIFF/WAVE file's header; false with error set when it is not one.
bool ReadWaveLength(const std::string& file, double& seconds, std::string& error);

}  // namespace engine
