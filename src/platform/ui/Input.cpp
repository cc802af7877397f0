#include "platform/ui/Input.hpp"

namespace engine {

void InputSystem::OnInput() {
    auto events = std::move(pending_);
    pending_.clear();
    for (const PointerEvent& e : events) {
        router_.Route(*runtime_, e);
        ++routed_;
    }
}

}  // namespace engine
