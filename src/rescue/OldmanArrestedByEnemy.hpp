#pragma once
// A captor marching an old man away. The component sits on the captor, who walks off along its
// own x axis while the countdown runs, the old man held at pointOldman; hP silk hits on the captor
// (0: the first) make it drop him and flee. When the time runs out the captor is gone with him.

#include "core/IObjectDamage.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "rescue/HostageMission.hpp"

namespace silkline {

class OldmanArrestedByEnemy final : public HostageMission, public IObjectDamage {
public:
    using OldmanState = HostageState;

    OldmanArrestedByEnemy();

    float hP = 0;
    float speedMove = 0.5f;
    float hpCurrent = 0;
    OldmanState oldmanState = OldmanState::Null;
    engine::Handle<engine::GameObject> objOldman;
    // Where on the captor the old man is held.
    engine::Handle<engine::GameObject> pointOldman;
    engine::Handle<engine::Animator> animatorEnemy;
    engine::Handle<engine::Animator> animatorOldman;
    engine::Vec2 localOldmanEntry;
    engine::Vec2 localEnemyEntry;

    void PlayerStartHelpOldman();
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void ResetObject() override;

    [[nodiscard]] HostageState MissionState() const override { return oldmanState; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void SetMissionState(HostageState state) override { oldmanState = state; }
    void BeforeCountdown(float step) override;
    void AfterCountdown() override;
    void RemoveFreed() override;
    void TimeOut() override;

private:
    void SetWalking(bool walking) const;
};

}  // namespace silkline
