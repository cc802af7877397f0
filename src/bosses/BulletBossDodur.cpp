/*
 * Adds a range limit to the common enemy bullet: the launch point is stored and the bullet
 * destroyed once it is too far from it.
 */
#include "bosses/BulletBossDodur.hpp"

#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void BulletBossDodur::AttackBullet(engine::Vec2 direction, engine::Vec2 target, float speed,
                                   float damageBullet, float force) {
    BulletEnemyManager::AttackBullet(direction, target, speed, damageBullet, force);
    localEntry = GetTransform().Position().XY();
}

void BulletBossDodur::OnPhysicsStep() {
    if (IsSpent() || GameManager::gameStatus != GameStatus::Playing) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    const engine::Vec2 step = directionMove * (dt * speedMove);
    GetTransform().Translate({step.x, step.y, 0});
    // Checked after the move, so the last step may overshoot: with lengthMax 10 and steps of 0.3,
    // the bullet survives at 9.9 and goes at 10.2.
    if (engine::Vec2::Distance(GetTransform().Position().XY(), localEntry) > lengthMax) BulletDestroy();
}

SILKLINE_COMPONENT(BulletBossDodur) {
    SILKLINE_FIELD(lengthMax);
    SILKLINE_RUNTIME(localEntry);
}

}  // namespace silkline
