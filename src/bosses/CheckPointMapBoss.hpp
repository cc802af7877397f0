#pragma once
// An arena trigger: when the hero's body first walks into its box during play, it calls its boss
// on stage at tfPointAppear and switches its own box off (a checkpoint restart does not arm it
// again). Only when the hero's death has cost the living boss its arena does it arm itself, so
// that walking back in takes the arena again. The arena it hands the boss (tfPointCamera,
// listObjExit) is optional.

#include <vector>

#include "bosses/BossManager.hpp"
#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace silkline {

class CheckPointMapBoss final : public BehaviourSample, public engine::ILoadCheck {
public:
    engine::Handle<BossManager> bossManager;
    engine::Handle<engine::GameObject> tfPointAppear;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::GameObject> tfPointCamera;
    std::vector<engine::Handle<engine::GameObject>> listObjExit;

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;
};

}  // namespace silkline
