#pragma once
// A patch of sticky web in the weaver's arena: while the hero's body is inside, he runs and jumps
// slower (rateSpeed and rateJump are offsets from the normal rate: -0.2 runs at 0.8). Several
// patches combine as every speed change does, so overlapping ones never slow him to a stop. The
// slowing ends when he leaves, and also when the patch is switched off or removed under him.

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace engine {
class Collider;
}

namespace silkline {

class TrapSlowBossDodur final : public BehaviourSample, public engine::ILoadCheck {
public:
    float rateSpeed = -0.2f;
    float rateJump = -0.2f;

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnOverlapEnter(engine::Collider& other) override;
    void OnOverlapExit(engine::Collider& other) override;
    void OnDeactivate() override;
    void OnRemoved() override;

private:
    void Release();
    // The hero whose rates this patch holds, while it holds them.
    engine::Handle<engine::GameObject> heroInside_;
};

}  // namespace silkline
