#pragma once
// A gate or lift that moves between an upper and a lower limit marker once something starts it:
// its activation point when one governs it, otherwise the hero landing on it. It travels once to
// the far limit and stops there, or shuttles when isLoop is set, and clanks at each limit while
// on screen. A checkpoint restart puts it back where it started, stopped.

#include "game/Sound.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class TrapGate final : public TrapManager {
public:
    float speedMove = 0;
    bool isLoop = false;
    engine::Handle<engine::GameObject> tfLimitUp;
    engine::Handle<engine::GameObject> tfLimitDown;
    SoundClipRef aCTrapGate;
    bool isActivitedCheckPoint = false;
    bool isMove = false;
    bool isMoveUp = false;
    bool isSound = false;
    engine::Vec2 localEntry{};

    void NotificationPointAcitivited() override;
    void ObjectActivited() override;
    void ResetObject() override;
    void OnCollisionBelowEnter(engine::GameObject* objCollision, float damage) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnEnterView() override;
    void OnLeaveView() override;

private:
    bool limitsSet_ = false;
};

}  // namespace silkline
