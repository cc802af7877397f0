#pragma once
// The octopus's arena trigger: besides the appear point it hands the boss the points its robot
// hands strike from, the direct children of tfListTFAttackHandRobot in child order, read once
// when the trigger is created. Fires once, like every arena trigger.

#include <vector>

#include "bosses/BossManager.hpp"
#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace silkline {

class CheckPointMapBossOctorpus final : public BehaviourSample, public engine::ILoadCheck {
public:
    engine::Handle<BossManager> bossManager;
    engine::Handle<engine::GameObject> pointLocalAppear;
    engine::Handle<engine::GameObject> tfListTFAttackHandRobot;
    std::vector<engine::Vec2> listPointAttackHandRobot;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::GameObject> tfPointCamera;
    std::vector<engine::Handle<engine::GameObject>> listObjExit;

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;
    void OnDrawGuides() override;
};

}  // namespace silkline
