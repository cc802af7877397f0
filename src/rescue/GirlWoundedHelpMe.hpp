#pragma once
// A wounded girl by the path. The hero breaks the box beside her (BoxHelpGirlWounded) with the
// silk line before the time runs out; the health pack inside flies to her mouth while play waits,
// and she is well again.

#include "core/ReadOnly.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "rescue/HostageMission.hpp"

namespace silkline {

class GirlWoundedHelpMe final : public HostageMission {
public:
    using GirlState = HostageState;

    engine::Handle<engine::GameObject> objHealth;
    engine::Handle<engine::GameObject> pointMouthGirl;
    ReadOnly<GirlState, GirlWoundedHelpMe> girlState;
    // The health pack is on its way from the broken crate to her.
    bool isHealthFlying = false;

    void PlayerStartHelpGirl() { StartMission(); }
    // Her box broke at localBox: the health pack appears there and play waits while it flies.
    void BoxBreak(engine::Vec2 localBox);
    void ResetObject() override;

    [[nodiscard]] HostageState MissionState() const override { return girlState; }

protected:
    void OnBegin() override;
    void OnPhysicsStep() override;
    void SetMissionState(HostageState state) override { girlState = state; }

private:
    void ShowHealth(bool shown) const;
};

}  // namespace silkline
