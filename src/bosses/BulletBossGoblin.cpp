/*
 * Flies the thrown bullet in a straight line: the throw settles directionMove, and each physics
 * step during play moves the object along it by speedMove times the step time.
 */
#include "bosses/BulletBossGoblin.hpp"

#include <cmath>

#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void BulletBossGoblin::AttackBullet(engine::Vec2 direction, engine::Vec2 target, float speed,
                                    float damageBullet, float force) {
    BulletEnemyManager::AttackBullet(direction, target, speed, damageBullet, force);
    // Aimed at the hero's spot; thrown at its own spot it keeps the direction it was handed.
    const engine::Vec2 d = localTarget - GetTransform().Position().XY();
    // The squared length is compared, so 1e-8 stands for a distance of 0.0001; anything closer is
    // too short to normalise reliably.
    if (d.SqrLength() > 1e-8f) directionMove = d.Normalized();
    if (engine::GameObject* trail = objTrail.Get(); trail != nullptr && directionMove.SqrLength() > 0) {
        // Negating both components turns the angle to face back along the flight: a tile flying
        // straight up, (0, 1), gives -90 degrees.
        const float back = std::atan2(-directionMove.y, -directionMove.x) * 180.0f / 3.14159265f;
        trail->transform.SetLocalEulerAngles({0, 0, back});
    }
}

void BulletBossGoblin::OnPhysicsStep() {
    if (IsSpent() || GameManager::gameStatus != GameStatus::Playing) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    const engine::Vec2 step = directionMove * (speedMove * dt);
    GetTransform().Translate({step.x, step.y, 0});
}

SILKLINE_COMPONENT(BulletBossGoblin) {
    SILKLINE_FIELD(objTrail);
}

}  // namespace silkline
