#pragma once
// Tells objects when one of their renderers comes into the main camera's view (OnEnterView) and
// when none is in it any more (OnLeaveView). Runs headless too: the game's rules lean on it.

#include <vector>

#include "platform/object/Handle.hpp"
#include "platform/object/System.hpp"

namespace engine {

class GameObject;

class VisibilitySystem final : public System {
public:
    void OnVisibility() override;
    [[nodiscard]] bool IsInView(const GameObject& object) const;

private:
    std::vector<Handle<GameObject>> inView_;  // in the order they came into view
};

}  // namespace engine
