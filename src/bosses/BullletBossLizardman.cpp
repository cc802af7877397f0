/*
 * Launches a spit from a remembered start point, moves it along directionMove during play and
 * destroys it once its straight-line distance from that start exceeds lengthMax.
 */
#include "bosses/BullletBossLizardman.hpp"

#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void BullletBossLizardman::AttackBullet(engine::Vec2 direction, engine::Vec2 target, float speed,
                                        float damageBullet, float force) {
    BulletEnemyManager::AttackBullet(direction, target, speed, damageBullet, force);
    localEntry = GetTransform().Position().XY();
    // The art faces left; a spit flying right is mirrored.
    engine::Vec3 s = GetTransform().LocalScale();
    s.x = directionMove.x > 0 ? -std::abs(s.x) : std::abs(s.x);
    GetTransform().SetLocalScale(s);
}

void BullletBossLizardman::OnPhysicsStep() {
    if (IsSpent() || GameManager::gameStatus != GameStatus::Playing) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    const engine::Vec2 step = directionMove * (dt * speedMove);
    GetTransform().Translate({step.x, step.y, 0});
    // Measured after the move, so the flight can overshoot by up to one step: with lengthMax 10, a
    // spit at 9.9 moving 0.2 ends at 10.1.
    if (engine::Vec2::Distance(GetTransform().Position().XY(), localEntry) > lengthMax) BulletDestroy();
}

SILKLINE_COMPONENT(BullletBossLizardman) {
    SILKLINE_FIELD(lengthMax);
    SILKLINE_RUNTIME(localEntry);
}

}  // namespace silkline
