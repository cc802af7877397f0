#pragma once
// The Joker's shot: flies straight along the direction it was given (it is spawned unrotated, so
// in world space), hurts the hero's body once and is gone, and is stopped by the floor or by the
// end of its lifetime.

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"

namespace silkline {

class BulletBossJoker final : public BehaviourSample {
public:
    float timeExits = 5;
    float damage = 0;
    float speedMove = 0;
    engine::Vec2 direction{};
    float forceAction = 0;
    float timeExitsCurrent = 0;

    void AddProperty(float damageBullet, float speedBullet, engine::Vec2 directionBullet, float forceBullet);

protected:
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    void Remove();
    bool spent_ = false;
};

}  // namespace silkline
