/*
 * Counts down a fuse and watches for contact, and either one leads to BoomExplossion, which can
 * also be called by name. isBoomExplossion lets the burst happen once, whichever trigger comes
 * first. Damage, range and push are zero until AddPropertyBoom sets them, so it must be called
 * before the burst. The object then stays for its animation, whose end calls
 * EventAnimationEndExplossion to destroy it.
 */
#include "bosses/BoomBossJoker.hpp"

#include "core/IObjectDamage.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void BoomBossJoker::OnCreate() {
    BehaviourSample::OnCreate();
    rig = Object().GetComponent<engine::RigidBody>();
    animator = Object().GetComponent<engine::Animator>();
}

void BoomBossJoker::AddPropertyBoom(float damageBoom, float rangeDamageBoom, float forceBoom) {
    damage = damageBoom;
    rangeDamage = rangeDamageBoom;
    forceAction = forceBoom;
}

void BoomBossJoker::OnPhysicsStep() {
    // The fuse stands still while the game is not being played.
    if (isBoomExplossion || GameManager::gameStatus != GameStatus::Playing) return;
    timeExplossionCurrent += engine::Runtime::Get().time.fixedDeltaTime;
    if (timeExplossionCurrent > timeExplosion) BoomExplossion();
}

void BoomBossJoker::OnOverlapEnter(engine::Collider& other) {
    if (isBoomExplossion) return;
    const int layer = other.Object().layer;
    if (layer == layers::Floor() || layer == layers::Player()) BoomExplossion();
}

void BoomBossJoker::BoomExplossion() {
    if (isBoomExplossion) return;
    // Set before any damage is dealt, so nothing set off by ObjectDamage can start a second burst.
    isBoomExplossion = true;
    const engine::Vec2 at = GetTransform().Position().XY();
    for (engine::Collider* c : engine::Physics2D::OverlapCircleAll(at, rangeDamage)) {
        engine::GameObject& o = c->Object();
        // The bomb's own collider can lie within the circle, so the bomb is left out by address,
        // whatever its layer.
        if (o.layer == layers::Enemy() || &o == &Object()) continue;
        auto* target = o.GetComponent<IObjectDamage>();
        if (target == nullptr) continue;
        // Only the direction counts, not the distance: a bomb at (2, 0) and a target at (5, 4)
        // give (3, 4), normalised to (0.6, 0.8).
        const engine::Vec2 away = (o.transform.Position().XY() - at).Normalized();
        target->ObjectDamage(&Object(), damage, away, forceAction);
    }
    if (engine::Animator* a = animator.Get()) a->SetBool("isExplossion", true);
    if (engine::RigidBody* body = rig.Get()) {
        // Kinematic and without speed, the burst stays where it happened instead of falling on.
        body->SetBodyType(engine::BodyType::Kinematic);
        body->velocity = {};
    }
    if (auto* own = Object().GetComponent<engine::Collider>()) own->SetEnabled(false);
    sound::PlaySFX(acBoomExplossion);
    // Without a burst animation to end it, the bomb goes at once.
    if (animator.Get() == nullptr) EventAnimationEndExplossion();
}

void BoomBossJoker::EventAnimationEndExplossion() {
    engine::Runtime::Get().Destroy(&Object());
}

SILKLINE_COMPONENT(BoomBossJoker) {
    SILKLINE_FIELD(timeExplosion);
    SILKLINE_FIELD(acBoomExplossion);
    SILKLINE_RUNTIME(damage);
    SILKLINE_RUNTIME(rangeDamage);
    SILKLINE_RUNTIME(forceAction);
    SILKLINE_RUNTIME(timeExplossionCurrent);
    SILKLINE_RUNTIME(isBoomExplossion);
    SILKLINE_RUNTIME(rig);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(BoomExplossion);
    SILKLINE_METHOD(EventAnimationEndExplossion);
}

}  // namespace silkline
