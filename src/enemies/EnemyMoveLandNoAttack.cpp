/*
 * Probes for the hero with a short ray each physics step and turns a hit into damage, an attack
 * trigger and a change of direction. The steering belongs to the AIEnemyMoveLand component found
 * in OnCreate; this class sets enemyState, which OnFrame copies to the animator. Damage to the
 * walker by a stomp comes in separately through OnCollisionBelowEnter, which also throws the hero
 * upwards.
 */
#include "enemies/EnemyMoveLandNoAttack.hpp"

#include "core/LayerManager.hpp"
#include "enemies/EnemyReport.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerAction.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void EnemyMoveLandNoAttack::OnCreate() {
    EnemyManager::OnCreate();
    enemyState = EnemyState::Idle;
    aIEnemyMoveLand = Object().GetComponent<AIEnemyMoveLand>();
    animator = Object().GetComponentInChildren<engine::Animator>(true);
}

void EnemyMoveLandNoAttack::OnBegin() {
    EnemyManager::OnBegin();
    if (tfPointDamageDirection.IsEmpty())
        enemies::ReportLevelData(*this, "tfPointDamageDirection", "not set; the walker cannot bite");
    // A walker already claimed by a checkpoint stays Idle until ObjectActivited.
    if (!isActiCheckPoint) enemyState = EnemyState::Move;
}

void EnemyMoveLandNoAttack::NotificationPointAcitivited() {
    isActiCheckPoint = true;
}

void EnemyMoveLandNoAttack::ObjectActivited() {
    // A late activation must not bring a dead walker back to Move.
    if (enemyState == EnemyState::Died) return;
    enemyState = EnemyState::Move;
}

void EnemyMoveLandNoAttack::OnPhysicsStep() {
    EnemyManager::OnPhysicsStep();
    if (!Playing()) return;
    if (enemyState == EnemyState::Died) {
        StepDeathTimer(timeDieCurrent);
        return;
    }
    const engine::GameObject* mouth = tfPointDamageDirection.Get();
    // Without a mouth or a physics world there is no probe, and hit keeps its last value.
    if (mouth == nullptr || !engine::Physics2D::Installed()) return;
    // Read once before the bite, so the push follows the direction the ray was cast in even though
    // the walker is told to turn afterwards.
    const engine::Vec2 facing = FacingDirection();
    const engine::RaycastHit ray = engine::Physics2D::Raycast(mouth->transform.Position().XY(), facing,
                                                              kBiteReach, layers::MaskPlayer());
    engine::GameObject* bitten = ray.collider != nullptr ? ray.object : nullptr;
    // Stored before the IsPlayerBody test, so it holds whatever the ray met on the player mask; a
    // miss clears it.
    hit = bitten;
    if (bitten == nullptr || !IsPlayerBody(bitten)) return;
    DamagePlayer(*bitten, damageCollision, facing, forceCollision);
    if (animator.Get() != nullptr) animator.Get()->SetTrigger("isAttack");
    if (AIEnemyMoveLand* brain = aIEnemyMoveLand.Get()) brain->ChangeDirectionMove();
}

void EnemyMoveLandNoAttack::OnFrame() {
    EnemyManager::OnFrame();
    if (engine::Animator* a = animator.Get()) a->SetBool(paramMove, enemyState == EnemyState::Move);
}

void EnemyMoveLandNoAttack::OnCollisionBelowEnter(engine::GameObject* objCollision, float damage) {
    if (objCollision == nullptr || objCollision->layer != layers::Player()) return;
    LossHp(damage);
    // The stomp bounces the hero up, a little to either side.
    const float r = engine::Runtime::Get().random.Range(-0.5f, 0.5f);
    PlayerManager* pm = PlayerManager::instance.Get();
    PlayerAction* action = pm != nullptr ? pm->playerAction.Get().Get() : nullptr;
    if (action == nullptr) action = objCollision->GetComponent<PlayerAction>();
    // The vector is not normalised, so the upward part is the full forceCollision whatever r is: a
    // force of 200 with r = 0.25 gives (50, 200). The bite uses the same force for its push.
    if (action != nullptr) action->AddForce(engine::Vec2{r, 1} * forceCollision);
}

void EnemyMoveLandNoAttack::EventAnimationSoundAttack() {
    sound::PlaySFX(soundAttack);
}

void EnemyMoveLandNoAttack::Wounded() {
    sound::PlaySFX(soundDamage);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("isHurt");
}

void EnemyMoveLandNoAttack::Died() {
    BeginDeath(DeathFall::Dynamic, soundDie);
}

SILKLINE_COMPONENT(EnemyMoveLandNoAttack) {
    SILKLINE_FIELD(forceCollision);
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(tfPointDamageDirection);
    SILKLINE_FIELD(soundDamage);
    SILKLINE_FIELD(soundDie);
    SILKLINE_RUNTIME(isActiCheckPoint);
    SILKLINE_RUNTIME(timeDieCurrent);
    SILKLINE_RUNTIME(aIEnemyMoveLand);
    SILKLINE_RUNTIME(animator);
    SILKLINE_RUNTIME(hit);
    SILKLINE_FIELD(soundAttack);
    SILKLINE_METHOD(NotificationPointAcitivited);
    SILKLINE_METHOD(ObjectActivited);
    SILKLINE_METHOD(EventAnimationSoundAttack);
}

}  // namespace silkline
