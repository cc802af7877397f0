#pragma once
// The base of every enemy projectile that hurts the hero on touch: the turret's straight shot and
// the bosses' bullets derive from it. It holds what the shooter hands over, times the bullet out
// and resolves its hits; a subclass adds the flight by overriding OnPhysicsStep.
//
// How a shooter fires one (Shoot does steps 1 and 2):
//   1. spawn a copy of the bullet template at the muzzle, without rotation;
//   2. at once call AttackBullet(directionMove, localTarget, speedMove, damage, forceCollision) on
//      the copy's BulletEnemyManager: the base stores the five values, an override stores them too
//      (call the base) and may derive more (its facing, a start point, an aimed direction);
//   3. the bullet runs by itself from then on.
//
//   BulletEnemyManager::Shoot(objBullet, muzzle, {-1, 0}, heroAt, speedBullet, damageBullet, force);
//
// Its end, whichever comes first:
//   - it touches the hero's body: he takes damage, pushed away from the bullet's side (left when
//     the bullet is right of him), with forceCollision; the bullet is destroyed at once;
//   - it touches a trigger collider on the "Floor" or "Trap" layer: BulletDestroy() (solid floor
//     and trap colliders let it through, so a level marks what stops bullets with triggers);
//   - its subclass's own limit (a range, a lifetime): the subclass calls BulletDestroy();
//   - 10 seconds of play (frame time, paused while the game is not being played): destroyed.
// BulletDestroy() removes the object; override it for a burst or a fade, and remove the object in
// the end. The bullet's own collider is a trigger; give it a kinematic body so that it meets
// fixed trigger colliders too.

#include "core/BehaviourSample.hpp"
#include "enemies/BulletTemplate.hpp"
#include "platform/base/Math.hpp"

namespace silkline {

struct BulletEnemyManagerFields;

class BulletEnemyManager : public BehaviourSample {
public:
    virtual void AttackBullet(engine::Vec2 directionMove, engine::Vec2 localTarget, float speedMove,
                              float damage, float forceCollision);
    virtual void BulletDestroy();

    // Spawns a copy of the template at the point, unrotated, and hands it the five values; the
    // copy's BulletEnemyManager, or nullptr when there is no template (or it holds no bullet).
    static BulletEnemyManager* Shoot(const BulletTemplate& objBullet, engine::Vec2 at,
                                     engine::Vec2 directionMove, engine::Vec2 localTarget, float speedMove,
                                     float damage, float forceCollision);

    // The values handed over, for reports and tests.
    [[nodiscard]] float GetDamage() const { return damage; }
    [[nodiscard]] engine::Vec2 GetDirectionMove() const { return directionMove; }

protected:
    float damage = 0;
    float forceCollision = 0;
    float speedMove = 0;
    engine::Vec2 directionMove{};
    engine::Vec2 localTarget{};

    void OnFrame() override;
    void OnOverlapEnter(engine::Collider& other) override;
    // Whether the bullet has already been spent (a hit or a removal this frame).
    [[nodiscard]] bool IsSpent() const { return isSpent; }
    // Removes the object (once).
    void DestroyBullet();

private:
    friend struct BulletEnemyManagerFields;

    static constexpr float kTimeDestroy = 10.0f;
    float timeDestroyCurrent = 0;
    bool isSpent = false;
};

}  // namespace silkline
