#pragma once
// The Lizardman's spit: flies straight at where the hero stood when it was fired and is gone once
// it has flown lengthMax from where it left. A hit on the hero pushes him with the force it was
// handed; the floor, traps and the lifetime limit end it as every enemy bullet.

#include "enemies/BulletEnemyManager.hpp"
#include "platform/base/Math.hpp"

namespace silkline {

class BullletBossLizardman final : public BulletEnemyManager {
public:
    float lengthMax = 10;
    engine::Vec2 localEntry{};

    void AttackBullet(engine::Vec2 direction, engine::Vec2 target, float speed, float damageBullet,
                      float force) override;

protected:
    void OnPhysicsStep() override;
};

}  // namespace silkline
