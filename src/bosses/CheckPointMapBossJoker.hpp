#pragma once
// The Joker's arena trigger: the Joker flies in from tfPointAppear and settles at the height of
// tfPointEntry, whose x is the middle of its range. Fires once, like every arena trigger.

#include <vector>

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace silkline {

class BossJoker;

class CheckPointMapBossJoker final : public BehaviourSample, public engine::ILoadCheck {
public:
    engine::Handle<BossJoker> bossJoker;
    engine::Handle<engine::GameObject> tfPointAppear;
    engine::Handle<engine::GameObject> tfPointEntry;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::GameObject> tfPointCamera;
    std::vector<engine::Handle<engine::GameObject>> listObjExit;

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnOverlapEnter(engine::Collider& other) override;
};

}  // namespace silkline
