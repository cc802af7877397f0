/*
 * Moves a shot in a straight line until it touches the hero's body, touches an object on the floor
 * layer or outlives timeExits. AddProperty has to come first, because speed and direction start at
 * zero and the shot would otherwise hang in place. Each of the three endings goes through Remove,
 * which sets the flag that the step and overlap handlers test before doing anything.
 */
#include "bosses/BulletBossJoker.hpp"

#include "core/IObjectDamage.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void BulletBossJoker::AddProperty(float damageBullet, float speedBullet, engine::Vec2 directionBullet,
                                  float forceBullet) {
    damage = damageBullet;
    speedMove = speedBullet;
    direction = directionBullet;
    forceAction = forceBullet;
    // The art faces left; a shot flying right is mirrored.
    engine::Vec3 s = GetTransform().LocalScale();
    // Taking the absolute value first makes the result independent of the present sign: a scale of
    // 2 or -2 becomes -2 for a shot flying right, so a repeated call does not flip it back.
    s.x = direction.x > 0 ? -std::abs(s.x) : std::abs(s.x);
    GetTransform().SetLocalScale(s);
}

void BulletBossJoker::OnPhysicsStep() {
    if (spent_ || GameManager::gameStatus != GameStatus::Playing) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    const engine::Vec2 step = direction * (dt * speedMove);
    GetTransform().Translate({step.x, step.y, 0});
    // Steps outside play return above, so a paused shot neither moves nor ages.
    timeExitsCurrent += dt;
    if (timeExitsCurrent > timeExits) Remove();
}

void BulletBossJoker::OnOverlapEnter(engine::Collider& other) {
    if (spent_) return;
    engine::GameObject& struck = other.Object();
    if (PlayerManager::CheckBodyPartPlayerCollision(&struck) == BodyParts::Character) {
        if (auto* hero = struck.GetComponent<IObjectDamage>())
            hero->ObjectDamage(&Object(), damage, {0, 0}, 0);
        Remove();
        return;
    }
    if (struck.layer == layers::Floor()) Remove();
}

void BulletBossJoker::Remove() {
    // One hit at most: a shot that already struck ignores the rest of its frame.
    spent_ = true;
    engine::Runtime::Get().Destroy(&Object());
}

SILKLINE_COMPONENT(BulletBossJoker) {
    SILKLINE_FIELD(timeExits);
    SILKLINE_RUNTIME(damage);
    SILKLINE_RUNTIME(speedMove);
    SILKLINE_RUNTIME(direction);
    SILKLINE_RUNTIME(forceAction);
    SILKLINE_RUNTIME(timeExitsCurrent);
}

}  // namespace silkline
