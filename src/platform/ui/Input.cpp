/*
 * Drains the queued input once per input phase: device state first, then touches, then focus
 * navigation.
 */
#include "platform/ui/Input.hpp"

namespace engine {

void InputSystem::OnInput() {
    devices_.BeginFrame();
    if (releaseAll_) devices_.ReleaseAll();
    releaseAll_ = false;
    auto deviceEvents = std::move(pendingDevices_);
    pendingDevices_.clear();
    for (const DeviceEvent& e : deviceEvents) devices_.Apply(e);
    // Moved out before routing, so an event queued by a handler waits for the next phase.
    auto events = std::move(pending_);
    pending_.clear();
    bool pointerPressed = false;
    for (const PointerEvent& e : events) {
        pointerPressed |= e.phase == PointerPhase::Down;
        router_.Route(*runtime_, e);
        ++routed_;
    }
    navigator_.Update(*runtime_, devices_, pointerPressed, keysTaken_);
    keysTaken_ = false;
}

}  // namespace engine
