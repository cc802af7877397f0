/*
 * Drives a box through two phases, told apart by isAttack: closed, it waits until it rests and
 * then for time or the hero's nearness; open, it strikes upward on each physics step of play.
 * AddPropertyBox supplies damage, range and force, which are 0 until then. Nothing in the step
 * closes an opened box, so it goes on striking until Destroy removes it.
 */
#include "bosses/BoxBossJoker.hpp"

#include <cmath>

#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void BoxBossJoker::OnCreate() {
    BehaviourSample::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    rig = Object().GetComponent<engine::RigidBody>();
}

// With rangeAttack left at 0 the box would in practice open on its wait alone, and its punch would
// carry no damage or force.
void BoxBossJoker::AddPropertyBox(float damageBox, float rangeAttackBox, float forceBox) {
    damage = damageBox;
    rangeAttack = rangeAttackBox;
    forceAction = forceBox;
    isAttack = false;
}

void BoxBossJoker::OnBegin() {
    BehaviourSample::OnBegin();
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* hero = pm != nullptr ? pm->PlayerTransform() : nullptr;
    auto* own = Object().GetComponent<engine::Collider>();
    if (hero != nullptr && own != nullptr) {
        // The hero may carry several colliders, and each pair has to be ignored separately for the
        // hero to pass through. The punch does not rely on contact; it finds the hero by a line
        // query.
        for (engine::Collider* c : hero->Object().GetComponents<engine::Collider>()) {
            engine::Physics2D::IgnoreCollision(own, c);
        }
    }
    isAttack = false;
}

void BoxBossJoker::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* hero = pm != nullptr ? pm->PlayerTransform() : nullptr;
    if (!isAttack) {
        engine::RigidBody* body = rig.Get();
        // Time in the air is not counted, and the hero's nearness is not looked at either. A box
        // set moving again later keeps the wait it has gathered.
        if (body != nullptr && std::fabs(body->velocity.y) > kRestSpeed) return;
        timeWaitCurrent += engine::Runtime::Get().time.fixedDeltaTime;
        const bool near =
            hero != nullptr &&
            engine::Vec2::Distance(hero->Position().XY(), GetTransform().Position().XY()) <= rangeAttack;
        if (timeWaitCurrent > timeWait || near) Attack();
        return;
    }
    engine::GameObject* point = tfPointAttack.Get();
    if (point == nullptr) return;
    const engine::Vec2 from = point->transform.Position().XY();
    // The line runs straight up: from (3, 1) with lengthAttack 1 it ends at (3, 2). Other parts on
    // the player's mask are ruled out by the Character check below.
    hit = engine::Physics2D::Linecast(from, from + engine::Vec2{0, lengthAttack}, layers::MaskPlayer());
    if (hit.object != nullptr &&
        PlayerManager::CheckBodyPartPlayerCollision(hit.object) == BodyParts::Character) {
        if (auto* target = hit.object->GetComponent<IObjectDamage>()) {
            const float k = static_cast<float>(engine::Runtime::Get().random.Range(-1, 0));
            target->ObjectDamage(&Object(), damage, {k, 1}, forceAction);
        }
    }
}

void BoxBossJoker::Attack() {
    isAttack = true;
    if (engine::Animator* a = animator.Get()) a->SetBool("isAttack", true);
    sound::PlaySFX(acOpenBox);
}

void BoxBossJoker::Destroy() {
    engine::Runtime::Get().Destroy(&Object());
}

// There are no hit points: one touch of the silk removes the box whatever the damage, and other
// hits do nothing.
void BoxBossJoker::ObjectDamage(engine::GameObject* objDamage, float /*damageTaken*/,
                                engine::Vec2 /*directionAttack*/, float /*forceTaken*/) {
    if (PlayerManager::CheckBodyPartPlayerCollision(objDamage) == BodyParts::SpriderSilk) Destroy();
}

SILKLINE_COMPONENT(BoxBossJoker) {
    SILKLINE_FIELD(timeWait);
    SILKLINE_FIELD(lengthAttack);
    SILKLINE_FIELD(tfPointAttack);
    SILKLINE_FIELD(acOpenBox);
    SILKLINE_RUNTIME(damage);
    SILKLINE_RUNTIME(rangeAttack);
    SILKLINE_RUNTIME(forceAction);
    SILKLINE_RUNTIME(timeWaitCurrent);
    SILKLINE_RUNTIME(isAttack);
    SILKLINE_RUNTIME(animator);
    SILKLINE_RUNTIME(rig);
    SILKLINE_METHOD(Attack);
    SILKLINE_METHOD(Destroy);
}

}  // namespace silkline
