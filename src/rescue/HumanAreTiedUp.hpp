#pragma once
// A person tied up at the roadside. The hero frees them by hitting them hP times with the silk
// line (the tip cuts the ropes) before the time runs out.

#include "core/IObjectDamage.hpp"
#include "rescue/HostageMission.hpp"

namespace silkline {

class HumanAreTiedUp final : public HostageMission, public IObjectDamage {
public:
    using HumanState = HostageState;

    float hP = 2;
    float hpCurrent = 0;
    HumanState humanState = HumanState::Null;

    // Called by its rescue trigger.
    void PlayerStartHelpHuman() { StartMission(); }
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void ResetObject() override;

    [[nodiscard]] HostageState MissionState() const override { return humanState; }

protected:
    void OnBegin() override;
    void SetMissionState(HostageState state) override { humanState = state; }
};

}  // namespace silkline
