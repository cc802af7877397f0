#include "platform/object/ClassState.hpp"

#include <vector>

namespace engine {

namespace {
// Built on first use: registrations come from static initialisers of other files, in any order.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool ClassState::OnRuntimeCreated(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ClassState::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine
