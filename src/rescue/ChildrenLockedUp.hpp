#pragma once
// Children locked in a cage. The silk line breaks the lock: hP hits on the cage (0: the first hit
// opens it) before the time runs out. The children's own picture, objCharacter, carries the
// animator that shows them waiting, calling and crying.

#include "core/IObjectDamage.hpp"
#include "platform/object/GameObject.hpp"
#include "rescue/HostageMission.hpp"

namespace silkline {

class ChildrenLockedUp final : public HostageMission, public IObjectDamage {
public:
    using ChildrentState = HostageState;

    ChildrenLockedUp();

    float hP = 0;
    float hpCurrent = 0;
    ChildrentState childrentState = ChildrentState::Null;
    engine::Handle<engine::GameObject> objCharacter;

    void PlayerStartHelpChildren() { StartMission(); }
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void ResetObject() override;

    [[nodiscard]] HostageState MissionState() const override { return childrentState; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void SetMissionState(HostageState state) override { childrentState = state; }
};

}  // namespace silkline
