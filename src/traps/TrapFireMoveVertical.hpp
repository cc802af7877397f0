#pragma once
// A jet of flame that rises from its lower limit to its upper one, vanishes at the top, waits
// timeWaitAttack seconds below and rises again. Only a visible flame can touch (and burn) the
// hero; a hidden one has its collider off.

#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class TrapFireMoveVertical final : public TrapManager {
public:
    float speedMove = 0;
    engine::Handle<engine::GameObject> tfLimitUp;
    engine::Handle<engine::GameObject> tfLimitDown;
    float damage = 0;
    float forceAction = 0;
    bool isActivitedCheckPoint = false;
    float timeWaitAttack = 1;
    float timeWaitAttackCurrent = 0;
    engine::Handle<engine::SpriteRenderer> sR;
    engine::Handle<engine::Collider> collider;
    bool isMove = false;
    bool isMoveUp = false;

    void NotificationPointAcitivited() override;
    void ObjectActivited() override;
    void ResetObject() override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    void Show(bool on);
    bool limitsSet_ = false;
};

}  // namespace silkline
