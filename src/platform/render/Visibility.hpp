#pragma once
// Tells objects when one of their renderers comes into the main camera's view (OnEnterView) and
// when none is in it any more (OnLeaveView). Runs headless too: the game's rules lean on it.
//
// The system keeps the renderers that are on in creation order (it hears of them as they are
// switched on and off), and marks each object with the last pass that saw it, so a frame costs
// a box test per renderer and hooks only for the objects whose view changed.

#include <cstdint>
#include <vector>

#include "platform/object/Handle.hpp"
#include "platform/object/System.hpp"

namespace engine {

class GameObject;
class Renderer;

class VisibilitySystem final : public System {
public:
    void OnVisibility() override;
    void OnComponentActivated(Component& component) override;
    void OnComponentDeactivated(Component& component) override;
    [[nodiscard]] bool IsInView(const GameObject& object) const;

    // The renderers that are on, in creation order (drawing walks them too).
    [[nodiscard]] const std::vector<Renderer*>& Renderers() const;

private:
    mutable std::vector<Renderer*> renderers_;  // null where one went off, until tidied
    mutable bool holes_ = false;
    mutable bool unsorted_ = false;
    std::vector<Handle<GameObject>> inView_;  // in creation order of their first renderer
    std::vector<Handle<GameObject>> before_;  // reused from pass to pass
    std::vector<GameObject*> entering_;
    std::uint64_t pass_ = 1;  // objects start marked 0: not seen at the pass before the first
};

}  // namespace engine
