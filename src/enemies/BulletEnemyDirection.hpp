#pragma once
// The turret's shot: flies straight along the direction it was handed, faces its flight (the art
// faces left), and bursts after timeLife seconds of play if it hits nothing first.

#include "enemies/BulletEnemyManager.hpp"

namespace silkline {

class BulletEnemyDirection final : public BulletEnemyManager {
public:
    float timeLife = 2;
    float timeLifeCurrent = 0;

    void AttackBullet(engine::Vec2 directionMove, engine::Vec2 localTarget, float speedMove, float damage,
                      float forceCollision) override;

protected:
    void OnPhysicsStep() override;
};

}  // namespace silkline
