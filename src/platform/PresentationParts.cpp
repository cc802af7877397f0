#include "platform/PresentationParts.hpp"

namespace engine {

void InstallAnimationSystem(Runtime&) {}
void InstallAudioSystem(Runtime&, PresentationMode) {}
void InstallAdNetwork(Runtime&, PresentationMode) {}

const std::vector<RecordedSound>& RecordedSounds(Runtime&) {
    static const std::vector<RecordedSound> none;
    return none;
}
const std::vector<RecordedAdEvent>& RecordedAds(Runtime&) {
    static const std::vector<RecordedAdEvent> none;
    return none;
}

}  // namespace engine
