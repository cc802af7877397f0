#pragma once
// Pointer events waiting for the next frame's input phase, whether they came from the window's
// fingers and mouse or from a script, and the router that hands them to the UI.

#include <vector>

#include "platform/host/Presentation.hpp"
#include "platform/object/System.hpp"
#include "platform/ui/PointerRouter.hpp"

namespace engine {

class InputSystem final : public System {
public:
    void Queue(const PointerEvent& event) { pending_.push_back(event); }
    void OnInput() override;

    [[nodiscard]] PointerRouter& Router() { return router_; }
    // Every event routed so far this run, in order (for reports and tests).
    [[nodiscard]] std::size_t RoutedCount() const { return routed_; }

private:
    std::vector<PointerEvent> pending_;
    PointerRouter router_;
    std::size_t routed_ = 0;
};

}  // namespace engine
