/*
 * Carries an enemy shot from spawning to its end. Shoot copies a template and hands the copy its
 * flight and damage values through AttackBullet; this base only stores them, and moving is left to
 * derived bullets. A hit on the hero, a floor or trap trigger, or the time limit in OnFrame ends
 * the shot. All three paths meet in DestroyBullet, whose isSpent flag makes the end happen once.
 */
#include "enemies/BulletEnemyManager.hpp"

#include "core/IObjectDamage.hpp"
#include "core/LayerManager.hpp"
#include "enemies/BulletTemplateFields.hpp"
#include "game/GameManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void BulletEnemyManager::AttackBullet(engine::Vec2 direction, engine::Vec2 target, float speed,
                                      float damageHit, float force) {
    directionMove = direction;
    localTarget = target;
    speedMove = speed;
    damage = damageHit;
    forceCollision = force;
}

void BulletEnemyManager::BulletDestroy() {
    DestroyBullet();
}

void BulletEnemyManager::DestroyBullet() {
    if (isSpent) return;
    // Set before the destroy request, so further overlaps or timer ticks on this bullet do no more
    // damage and request no second removal.
    isSpent = true;
    engine::Runtime::Get().Destroy(&Object());
}

BulletEnemyManager* BulletEnemyManager::Shoot(const BulletTemplate& objBullet, engine::Vec2 at,
                                              engine::Vec2 directionMove, engine::Vec2 localTarget,
                                              float speedMove, float damage, float forceCollision) {
    const engine::GameObject* source = objBullet.Get();
    if (source == nullptr) return nullptr;
    engine::GameObject* copy = engine::Runtime::Get().Spawn(*source, {at.x, at.y, 0}, engine::Quat{});
    if (copy == nullptr) return nullptr;
    auto* bullet = copy->GetComponentInChildren<BulletEnemyManager>(true);
    // AttackBullet is virtual, so a derived bullet can add its own setup, such as turning its
    // sprite. The result is null when the template is empty, the spawn fails or the copy holds no
    // bullet.
    if (bullet != nullptr)
        bullet->AttackBullet(directionMove, localTarget, speedMove, damage, forceCollision);
    return bullet;
}

void BulletEnemyManager::OnFrame() {
    BehaviourSample::OnFrame();
    if (GameManager::gameStatus != GameStatus::Playing || isSpent) return;
    // Counts only time in play, so a pause does not use up the bullet's life.
    timeDestroyCurrent += engine::Runtime::Get().time.deltaTime;
    if (timeDestroyCurrent > kTimeDestroy) DestroyBullet();
}

void BulletEnemyManager::OnOverlapEnter(engine::Collider& other) {
    if (isSpent) return;
    engine::GameObject& hit = other.Object();
    if (PlayerManager::CheckBodyPartPlayerCollision(&hit) == BodyParts::Character) {
        // The push points away from the bullet: a bullet at x 5 hitting a hero at x 3 pushes left.
        // Equal x pushes right.
        const engine::Vec2 direction = GetTransform().Position().x > hit.transform.Position().x
                                           ? engine::Vec2{-1, 0}
                                           : engine::Vec2{1, 0};
        if (auto* receiver = hit.GetComponent<IObjectDamage>())
            receiver->ObjectDamage(&Object(), damage, direction, forceCollision);
        // The bullet is used up even when the object it hit has no damage receiver.
        DestroyBullet();
        return;
    }
    // Other body parts of the hero also reach this test, and end the bullet only if their layer
    // and trigger flag match.
    if ((hit.layer == layers::Floor() || hit.layer == layers::Trap()) && other.trigger) BulletDestroy();
}

struct BulletEnemyManagerFields {
    static void Register(engine::TypeBuilder<BulletEnemyManager>& builder) {
        SILKLINE_RUNTIME(damage);
        SILKLINE_RUNTIME(forceCollision);
        SILKLINE_RUNTIME(speedMove);
        SILKLINE_RUNTIME(directionMove);
        SILKLINE_RUNTIME(localTarget);
        SILKLINE_RUNTIME(timeDestroyCurrent);
        SILKLINE_METHOD(BulletDestroy);
    }
};

// Initialising this static performs the registration; its value is not read, hence maybe_unused.
[[maybe_unused]] static const bool silkline_registered_BulletEnemyManager =
    engine::RegisterComponent<BulletEnemyManager>("BulletEnemyManager", &BulletEnemyManagerFields::Register);

}  // namespace silkline
