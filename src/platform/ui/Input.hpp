#pragma once
// Pointer, key and gamepad events waiting for the next frame's input phase, whether they came from
// the window's devices or from a script; the router that hands pointers to the UI, and the state of
// the keyboard and gamepads the game reads during the frame.

#include <vector>

#include "platform/host/Presentation.hpp"
#include "platform/object/System.hpp"
#include "platform/ui/FocusNavigator.hpp"
#include "platform/ui/InputDevices.hpp"
#include "platform/ui/PointerRouter.hpp"

namespace engine {

class InputSystem final : public System {
public:
    void Queue(const PointerEvent& event) { pending_.push_back(event); }
    void Queue(const DeviceEvent& event) { pendingDevices_.push_back(event); }
    void OnInput() override;

    [[nodiscard]] PointerRouter& Router() { return router_; }
    [[nodiscard]] const InputDevices& Devices() const { return devices_; }
    // Uses up a press read this frame, so nothing after the caller acts on it too.
    void Consume(DeviceKind kind, std::string_view name) { devices_.Consume(kind, name); }
    // The focus of menus and panels moved by the arrows, the d-pad and the stick.
    [[nodiscard]] FocusNavigator& Navigator() { return navigator_; }
    [[nodiscard]] const FocusNavigator& Navigator() const { return navigator_; }
    // The keys belong to the caller this frame and the next input phase: the arrows do not move
    // the focus of menus. Called every frame by whatever reads the keys itself (play, a remap).
    void TakeKeys() { keysTaken_ = true; }
    // Lets go of every key and button at the next input phase (the window lost the keyboard).
    void ReleaseAllDevices() { releaseAll_ = true; }
    // Every event routed so far this run, in order (for reports and tests).
    [[nodiscard]] std::size_t RoutedCount() const { return routed_; }

private:
    std::vector<PointerEvent> pending_;
    std::vector<DeviceEvent> pendingDevices_;
    InputDevices devices_;
    bool releaseAll_ = false;
    bool keysTaken_ = false;
    FocusNavigator navigator_;
    PointerRouter router_;
    std::size_t routed_ = 0;
};

}  // namespace engine
