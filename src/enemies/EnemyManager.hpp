#pragma once
// The base of every ordinary enemy of a level (walkers, the swinging monkey, flyers, turrets; the
// bosses have their own). It owns the enemy's health, its coarse state and the points the level
// earns for beating it, and it is the one door every hit on an enemy comes through: the silk shot,
// the energy aura and a stomp all end in LossHp, which splits a hit into a wound or a death.
//
// A concrete enemy replaces Wounded (its hurt sound) and Died (its death sequence), and decides at
// its begin hook whether it starts at once or waits for an activation zone:
//
//   void NotificationPointAcitivited() override { isActiCheckPoint = true; }  // a zone lists it
//   void OnBegin() override {                                                 // starts unless listed
//       EnemyManager::OnBegin();
//       if (!isActiCheckPoint) enemyState = EnemyState::Move;
//   }
//   void Died() override { BeginDeath(DeathFall::Dynamic, soundDie); }        // falls, then goes
//
// Ordered walks: ChangeLocalTarget raises enterChangeLocalTarget; the walking brain on the same
// object subscribes and turns it into a walk to the target's x followed by stateExit.

#include <cstdint>
#include <functional>

#include "core/CollisionObject.hpp"
#include "core/IObjectActivited.hpp"
#include "game/Sound.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Event.hpp"
#include "platform/object/Handle.hpp"

namespace engine {
class SpriteRenderer;
}

namespace silkline {

class PuffEffect;

struct EnemyManagerFields;

class EnemyManager : public CollisionObject, public IObjectActivited {
public:
    // Stored as a 32-bit number in reports and saves of the level's objects.
    enum class EnemyState : std::int32_t {
        Idle = 0,     // alive and still: asleep before its zone, or between actions
        Move = 1,     // alive and moving: patrol, path, swing
        Attack = 2,   // alive and playing an attack
        Wounded = 3,  // kept for the data; nothing enters it
        Died = 4,     // dead until the object is switched off
    };
    using delegateEnterChangeLocalTarget =
        std::function<void(engine::Vec2 localTarget, EnemyState stateEnter, EnemyState stateExit)>;

    // Paid to the level once, by the hit that kills the enemy.
    std::int32_t pointReward = 100;
    EnemyState enemyState = EnemyState::Idle;

    // An activation zone lists this enemy: it waits for the zone. The base keeps no flag.
    void NotificationPointAcitivited() override {}
    // The hero reached the zone: start. The base does nothing.
    void ObjectActivited() override {}

    // Raises enterChangeLocalTarget with the same values; nothing happens without a receiver.
    void ChangeLocalTarget(engine::Vec2 localTarget, EnemyState stateEnter, EnemyState stateExit);
    // The receiver is dropped by itself when owner is destroyed.
    engine::SubscriptionId SubscribeEnterChangeLocalTarget(engine::Component* owner,
                                                           delegateEnterChangeLocalTarget receiver);
    void UnsubscribeEnterChangeLocalTarget(engine::SubscriptionId id);

    // Every hit on the enemy: only the damage counts (no push moves an enemy).
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;

    // The health left, for the level's reports and for tests.
    [[nodiscard]] float GetHp() const { return Hp; }

protected:
    // Set per enemy in the level data; an untuned enemy has 0 and dies at its first hit.
    float Hp = 0;

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;

    virtual void LossHp(float damage);
    // The base switches the enemy off; every concrete enemy plays its own death instead.
    virtual void Died();
    virtual void Wounded() {}

    // How a dying body comes down: walkers and the monkey turn their body dynamic, flyers and
    // turrets also get their gravity back (a body kept kinematic is made dynamic too).
    enum class DeathFall { Dynamic, Gravity };
    // The shared death: state Died, the body falls, the hero passes through it (layer
    // "NoCollisionPlayer"), the animator's "isDie" and the death sound.
    void BeginDeath(DeathFall fall, const SoundClipRef& soundDie);
    // Adds one physics step to the death timer and switches the enemy off once it passes 4 seconds
    // of play; true when it did.
    bool StepDeathTimer(float& timeDieCurrent);
    static constexpr float kTimeDie = 4.0f;

    // Whether the object is the hero's body (not its silk tip).
    [[nodiscard]] static bool IsPlayerBody(const engine::GameObject* object);
    // Hurts the hero through his damage receiver, with this enemy as the dealer.
    void DamagePlayer(engine::GameObject& player, float damage, engine::Vec2 directionAttack, float force);
    // The way the enemy faces: the art faces left, so a positive x scale is (-1, 0) and a scale of
    // 1.5 gives (-1.5, 0).
    [[nodiscard]] engine::Vec2 FacingDirection() const;
    // Turns to face right (true) or left, keeping the size.
    void FaceRight(bool right);
    [[nodiscard]] static bool Playing();

    // The puff thrown out where the enemy is beaten (a child of the enemy, placed in world space).
    engine::Handle<PuffEffect> puffDefeat;

private:
    friend struct EnemyManagerFields;

    engine::Event<engine::Vec2, EnemyState, EnemyState> enterChangeLocalTarget;
    // The red flash of a wound fades over this many seconds.
    static constexpr float kTimeFlash = 0.18f;
    float timeFlashCurrent = 0;
    engine::Handle<engine::SpriteRenderer> spriteFlash;
    engine::Color colorSprite = engine::Color::White();
};

}  // namespace silkline
