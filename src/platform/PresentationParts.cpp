/*
 * Gives ad installation an empty body and reports no ad events.
 */
#include "platform/PresentationParts.hpp"

namespace engine {

void InstallAdNetwork(Runtime&, PresentationMode) {}

const std::vector<RecordedAdEvent>& RecordedAds(Runtime&) {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<RecordedAdEvent> none;
    return none;
}

}  // namespace engine
