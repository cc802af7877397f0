#pragma once
// A vertical mover that faces the way it travels: upright while rising, turned over (about its x
// axis) while falling, as a leaping fish or a dropping spike head does. Otherwise it moves, hurts
// and waits for its activation point exactly as the plain vertical mover.

#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class TrapMoveVerticalDirection : public TrapManager {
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
    void FaceHeading();
    bool limitsSet_ = false;
};

}  // namespace silkline
