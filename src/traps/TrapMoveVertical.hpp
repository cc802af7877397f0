#pragma once
// A hazard that shuttles between an upper and a lower limit marker (or travels once to the far
// one and rests there), hurting the hero it overlaps with a side push. It starts at whichever
// limit is nearer (the upper one on a tie) and runs from the start unless an activation point
// governs it.

#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class TrapMoveVertical : public TrapManager {
public:
    float speedMove = 0;
    bool isLoop = false;
    engine::Handle<engine::GameObject> tfLimitUp;
    engine::Handle<engine::GameObject> tfLimitDown;
    float damage = 0;
    float forceAction = 0;
    bool isActivitedCheckPoint = false;
    bool isMove = false;
    bool isMoveUp = false;

    void NotificationPointAcitivited() override;
    void ObjectActivited() override;
    void ResetObject() override;

protected:
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    bool limitsSet_ = false;
};

}  // namespace silkline
