#pragma once
// The goblin's thrown roof tile: it flies straight at where the hero stood at the throw, spinning
// as it goes, with no range of its own. The hero's body, a trigger on the floor or trap layers and
// the lifetime every enemy bullet has end it.

#include "enemies/BulletEnemyManager.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class BulletBossGoblin final : public BulletEnemyManager {
public:
    // The streak drawn behind it (a child whose picture points along +x); turned at the throw to
    // trail back along the flight. May be left empty.
    engine::Handle<engine::GameObject> objTrail;

    void AttackBullet(engine::Vec2 direction, engine::Vec2 target, float speed, float damageBullet,
                      float force) override;

protected:
    void OnPhysicsStep() override;
};

}  // namespace silkline
