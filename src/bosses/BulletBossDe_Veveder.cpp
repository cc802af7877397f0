/*
 * Flies a bolt along a direction fixed at launch until its first touch, which ends the flight and
 * starts its removal. isMove gates both the movement and the overlaps, so the bolt hangs still and
 * harmless before BulletPlayAttack and again after it has struck.
 */
#include "bosses/BulletBossDe_Veveder.hpp"

#include "core/IObjectDamage.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void BulletBossDe_Veveder::OnCreate() {
    BehaviourSample::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    collider = Object().GetComponent<engine::Collider>();
}

void BulletBossDe_Veveder::BulletPlayAttack(engine::Vec2 localTarget, float speed, float damageBullet) {
    engine::Vec2 d = localTarget - GetTransform().Position().XY();
    // Aim is taken once, so the bolt does not follow a moving target. From (0, 0) to (3, 4) the
    // direction is (0.6, 0.8). A target closer than 0.0001 has no usable direction, and the bolt
    // goes left instead.
    directionMove = d.SqrLength() > 1e-8f ? d.Normalized() : engine::Vec2{-1, 0};
    speedMove = speed;
    damage = damageBullet;
    isMove = true;
}

void BulletBossDe_Veveder::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing || !isMove) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    const engine::Vec2 step = directionMove * (speedMove * dt);
    GetTransform().Translate({step.x, step.y, 0});
}

void BulletBossDe_Veveder::OnOverlapEnter(engine::Collider& other) {
    if (!isMove) return;
    engine::GameObject& o = other.Object();
    // Its own kind and the boss that threw it do not stop it.
    if (o.GetComponent<BulletBossDe_Veveder>() != nullptr || o.layer == layers::Enemy()) return;
    if (PlayerManager::CheckBodyPartPlayerCollision(&o) == BodyParts::Character) {
        if (auto* hero = o.GetComponent<IObjectDamage>()) hero->ObjectDamage(&Object(), damage, {0, 0}, 0);
    } else if (o.layer == layers::Floor() && o.tag == "Below") {
        Object().layer = layers::NoCollisionPlayer();
    }
    // Cleared on the first touch, so the breaking bolt cannot hurt the hero again through a second
    // overlap.
    isMove = false;
    // With an animator, removal waits for the animation's end event; without one that event would
    // not come, so the removal is called directly.
    if (engine::Animator* a = animator.Get())
        a->SetBool("isDestroy", true);
    else
        EventAnimatorEndHide();
}

void BulletBossDe_Veveder::EventAnimatorEndHide() {
    // Removed rather than only switched off, so a long fight does not pile up spent bolts.
    engine::Runtime::Get().Destroy(&Object());
}

SILKLINE_COMPONENT(BulletBossDe_Veveder) {
    SILKLINE_RUNTIME(directionMove);
    SILKLINE_RUNTIME(speedMove);
    SILKLINE_RUNTIME(damage);
    SILKLINE_RUNTIME(isMove);
    SILKLINE_RUNTIME(collider);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(EventAnimatorEndHide);
}

}  // namespace silkline
