/*
 * Flies a bullet in a straight line: AttackBullet stores the shot's values and turns the sprite,
 * then OnPhysicsStep moves it and counts its flight time.
 */
#include "enemies/BulletEnemyDirection.hpp"

#include <cmath>

#include "game/GameManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void BulletEnemyDirection::AttackBullet(engine::Vec2 direction, engine::Vec2 target, float speed,
                                        float damageHit, float force) {
    BulletEnemyManager::AttackBullet(direction, target, speed, damageHit, force);
    engine::Vec3 s = GetTransform().LocalScale();
    // A shot straight up or down has x 0 and keeps the left-facing side.
    s.x = direction.x > 0 ? -std::fabs(s.x) : std::fabs(s.x);
    GetTransform().SetLocalScale(s);
}

void BulletEnemyDirection::OnPhysicsStep() {
    BulletEnemyManager::OnPhysicsStep();
    if (GameManager::gameStatus != GameStatus::Playing || IsSpent()) return;
    // Spawned unrotated, so its own axes are the world's.
    const float step = engine::Runtime::Get().time.fixedDeltaTime;
    // The direction is not normalised, so its length scales the speed: (1, 0) at speed 5 moves 0.1
    // in a 0.02 s step, (2, 0) moves 0.2.
    const engine::Vec2 move = directionMove * (speedMove * step);
    GetTransform().Translate({move.x, move.y, 0});
    timeLifeCurrent += step;
    if (timeLifeCurrent > timeLife) BulletDestroy();
}

SILKLINE_COMPONENT(BulletEnemyDirection) {
    SILKLINE_FIELD(timeLife);
    SILKLINE_RUNTIME(timeLifeCurrent);
}

}  // namespace silkline
