/*
 * Turns each hit on an enemy into a wound or a death, and supplies the death, damage and facing
 * helpers that concrete enemies build on. ObjectDamage hands the damage to LossHp, which either
 * starts the flash and calls Wounded, or pays the reward and calls Died. An override of Died can
 * call BeginDeath, after which the enemy's own physics step has to keep calling StepDeathTimer
 * until the object is switched off. The state Died links these steps and shuts out further hits.
 */
#include "enemies/EnemyManager.hpp"

#include <algorithm>
#include <cmath>

#include "core/LayerManager.hpp"
#include "core/PuffEffect.hpp"
#include "game/GameManager.hpp"
#include "game/GameSettings.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {
// The tint of a fresh wound, fading back to the sprite's own colour.
constexpr engine::Color kFlashColor{1.0f, 0.35f, 0.3f, 1.0f};
}  // namespace

void EnemyManager::OnCreate() {
    CollisionObject::OnCreate();
    enemyState = EnemyState::Idle;
    spriteFlash = Object().GetComponentInChildren<engine::SpriteRenderer>(true);
    // Must be read before the first flash, since the fade and BeginDeath both restore this colour.
    // A tint given to the sprite later is overwritten by the next flash.
    if (engine::SpriteRenderer* sprite = spriteFlash.Get()) colorSprite = sprite->color;
}

void EnemyManager::OnBegin() {
    CollisionObject::OnBegin();
}

void EnemyManager::OnFrame() {
    CollisionObject::OnFrame();
    if (timeFlashCurrent <= 0) return;
    // Clamping at 0 makes the last frame of the fade use k = 0, which writes back exactly the
    // sprite's own colour; after that the early return leaves the sprite alone. Halfway, with 0.09
    // of 0.18 seconds left, k is 0.5 and the green of a white sprite is 1 + (0.35 - 1) * 0.5 =
    // 0.675.
    timeFlashCurrent = std::max(0.0f, timeFlashCurrent - engine::Runtime::Get().time.deltaTime);
    if (engine::SpriteRenderer* sprite = spriteFlash.Get()) {
        const float k = timeFlashCurrent / kTimeFlash;
        const engine::Color c = colorSprite;
        sprite->color = {c.r + (kFlashColor.r - c.r) * k, c.g + (kFlashColor.g - c.g) * k,
                         c.b + (kFlashColor.b - c.b) * k, c.a};
    }
}

// Does not touch enemyState: both states are only passed on, and changing state is up to the
// receiver.
void EnemyManager::ChangeLocalTarget(engine::Vec2 localTarget, EnemyState stateEnter, EnemyState stateExit) {
    enterChangeLocalTarget.Raise(localTarget, stateEnter, stateExit);
}

engine::SubscriptionId EnemyManager::SubscribeEnterChangeLocalTarget(
    engine::Component* owner, delegateEnterChangeLocalTarget receiver) {
    // An empty function would throw when the event calls it, so it is not subscribed and the
    // caller gets 0 instead of an id.
    if (!receiver) return 0;
    return enterChangeLocalTarget.Subscribe(owner, std::move(receiver));
}

void EnemyManager::UnsubscribeEnterChangeLocalTarget(engine::SubscriptionId id) {
    enterChangeLocalTarget.Unsubscribe(id);
}

void EnemyManager::ObjectDamage(engine::GameObject* /*objDamage*/, float damage,
                                engine::Vec2 /*directionAttack*/, float /*forceAction*/) {
    LossHp(damage);
}

void EnemyManager::LossHp(float damage) {
    // A dead enemy takes no more hits and pays no more points.
    if (enemyState == EnemyState::Died) return;
    // Health is not clamped and exactly 0 is a death: from 3, a hit of 1 leaves 2 and wounds,
    // while a hit of 3 or more kills.
    Hp -= damage;
    if (Hp > 0) {
        // The red flash of a wound follows the settings' flashes switch.
        if (settings::Flashes()) timeFlashCurrent = kTimeFlash;
        Wounded();
        return;
    }
    // The reward relies on the test at the top to be paid once, so an override of Died has to set
    // the state Died, as BeginDeath does. Without a level manager the points are dropped.
    if (GameLevelManager* level = GameLevelManager::instance.Get()) level->AddPoint(pointReward);
    Died();
}

void EnemyManager::Died() {
    Object().SetActive(false);
}

// Only starts the death: the object stays active so that the fall, animation and sound can play,
// and StepDeathTimer removes it later.
void EnemyManager::BeginDeath(DeathFall fall, const SoundClipRef& soundDie) {
    enemyState = EnemyState::Died;
    if (auto* body = Object().GetComponent<engine::RigidBody>()) {
        // A kinematic body ignores gravity, so a flyer or turret kept kinematic by its level
        // data is made dynamic as well: the dead always come down.
        if (fall == DeathFall::Gravity) body->gravityScale = 1;
        body->SetBodyType(engine::BodyType::Dynamic);
        // Physics skips a sleeping body, so one that had come to rest might not start to fall.
        body->WakeUp();
    }
    Object().layer = layers::NoCollisionPlayer();
    // The wound's tint would otherwise stay on the corpse.
    timeFlashCurrent = 0;
    // Stopping the timer is not enough, because OnFrame then returns before it writes a colour.
    if (engine::SpriteRenderer* sprite = spriteFlash.Get()) sprite->color = colorSprite;
    if (auto* animator = Object().GetComponentInChildren<engine::Animator>(true))
        animator->SetBool("isDie", true);
    sound::PlaySFX(soundDie);
    if (PuffEffect* puff = puffDefeat.Get()) puff->PlayHere();
}

// The caller owns the timer and must start it at 0. The limit itself does not count as passed, so
// with steps of 0.02 the switch-off comes after about 200 calls.
bool EnemyManager::StepDeathTimer(float& timeDieCurrent) {
    timeDieCurrent += engine::Runtime::Get().time.fixedDeltaTime;
    if (timeDieCurrent <= kTimeDie) return false;
    Object().SetActive(false);
    return true;
}

bool EnemyManager::IsPlayerBody(const engine::GameObject* object) {
    return PlayerManager::CheckBodyPartPlayerCollision(object) == BodyParts::Character;
}

// Looks for the receiver on the given object itself, not on its children, and does nothing when
// there is none.
void EnemyManager::DamagePlayer(engine::GameObject& player, float damage, engine::Vec2 directionAttack,
                                float force) {
    if (auto* receiver = player.GetComponent<IObjectDamage>())
        receiver->ObjectDamage(&Object(), damage, directionAttack, force);
}

engine::Vec2 EnemyManager::FacingDirection() const {
    return {-GetTransform().LocalScale().x, 0};
}

void EnemyManager::FaceRight(bool right) {
    engine::Vec3 s = GetTransform().LocalScale();
    // Dropping the sign first makes repeated calls harmless: a scale of -1.5 stays -1.5 when told
    // to face right and becomes 1.5 for left.
    const float x = std::fabs(s.x);
    s.x = right ? -x : x;
    GetTransform().SetLocalScale(s);
}

bool EnemyManager::Playing() {
    return GameManager::gameStatus == GameStatus::Playing;
}

using EnemyState = EnemyManager::EnemyState;
SILKLINE_ENUM(EnemyState, Idle, Move, Attack, Wounded, Died)

struct EnemyManagerFields {
    // Hp and puffDefeat are protected, so the registration sits in this struct, which the class
    // declares a friend.
    static void Register(engine::TypeBuilder<EnemyManager>& builder) {
        SILKLINE_FIELD(Hp);
        SILKLINE_FIELD(pointReward);
        SILKLINE_FIELD(puffDefeat);
        SILKLINE_RUNTIME(enemyState);
        SILKLINE_METHOD(NotificationPointAcitivited);
        SILKLINE_METHOD(ObjectActivited);
        SILKLINE_METHOD(LossHp);
    }
};

// Initialising this constant performs the registration; its value is not read here.
[[maybe_unused]] static const bool silkline_registered_EnemyManager =
    engine::RegisterComponent<EnemyManager>("EnemyManager", &EnemyManagerFields::Register);

}  // namespace silkline
