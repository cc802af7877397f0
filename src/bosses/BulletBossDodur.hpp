#pragma once
// The Dodur's thrown ball of silk: flies straight at where the hero stood when it was thrown and
// is gone once it has flown lengthMax from where it left. Hits, the floor and the lifetime end it
// as every enemy bullet.

#include "enemies/BulletEnemyManager.hpp"
#include "platform/base/Math.hpp"

namespace silkline {

class BulletBossDodur final : public BulletEnemyManager {
public:
    float lengthMax = 10;
    engine::Vec2 localEntry{};

    void AttackBullet(engine::Vec2 direction, engine::Vec2 target, float speed, float damageBullet,
                      float force) override;

protected:
    void OnPhysicsStep() override;
};

}  // namespace silkline
