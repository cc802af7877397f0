#pragma once
// What every boss shares. A boss waits hidden and switched off until an arena trigger calls it on
// stage; it fights for its time on stage, leaves, and comes back at the next trigger with the hit
// points it kept. Only the silk line hurts it. At zero hit points it dies: it stops, the level
// pays its reward, and five seconds of play later its object is switched off (never destroyed).
//
// While a fight runs the boss also holds the arena as its trigger set it up: the camera stays on
// the arena's point, the arena's exits are closed, the boss theme plays and the bar at the top of
// the screen shows the boss's name and hit points. All of it is let go when the boss leaves, dies
// or the hero dies (the restart is at a checkpoint outside the arena).
//
// A boss is not put back at a checkpoint restart: state, place, hit points and spent triggers stay.

#include <cstdint>
#include <string>
#include <vector>

#include "core/BehaviourSample.hpp"
#include "core/IObjectDamage.hpp"
#include "core/ReadOnly.hpp"
#include "game/Sound.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/Routine.hpp"

namespace engine {
class Collider;
class Animator;
struct Contact;
}  // namespace engine

namespace silkline {

// What an arena trigger hands its boss when it calls it out: where the camera holds and which
// walls close the arena while the fight runs. Both may be left empty.
struct BossArena {
    engine::Handle<engine::GameObject> tfPointCamera;
    std::vector<engine::Handle<engine::GameObject>> listObjExit;
};

class BossManager : public BehaviourSample, public IObjectDamage {
public:
    // Stored and compared as numbers by level data and reports.
    enum class BossState : std::int32_t {
        Hide = 0,       // not on stage; the object is switched off
        Appear = 1,     // coming on stage
        Idle = 2,       // on stage, waiting for the next decision
        Move = 3,       // walking or flying to a target point
        Jump = 4,       // no boss uses it
        Attack = 5,     // an attack animation runs
        Effect = 6,     // no boss uses it
        Disappear = 7,  // leaving the stage
        Die = 8,        // dead; final
    };

    ReadOnly<BossState, BossManager> bossState;
    std::int32_t pointReward = 100;
    // Shown above the bar while the fight runs.
    std::string nameBoss;
    // The boss theme; the level's own music comes back when the fight ends.
    SoundClipRef aCMusicBoss;
    // The hurt picture (a child drawn over the body) shown for timeHurt after each hit taken.
    engine::Handle<engine::GameObject> objHurt;
    float timeHurt = 0.25f;

    virtual void ChangeBossState(BossState state);
    virtual void BossAppear(engine::Vec2 local);
    virtual void BossDisappear();
    virtual void BossAttack();
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    virtual void LossHp();
    virtual void BossDie();
    // The octopus comes on stage with the points its robot hands strike from.
    virtual void BossDe_VevederAppear(engine::Vec2 local, const std::vector<engine::Vec2>& listPointAttack);

    // Hit points as they stand, and as the boss started the level (the bar's full width).
    [[nodiscard]] virtual float HitPoints() const = 0;
    [[nodiscard]] float HitPointsStart() const { return hpStart_; }

    // The trigger's part of a call: the arena taken for this appearance.
    void StartFight(const BossArena& arena);
    // Whether the arena is held now (camera, exits, theme, bar).
    [[nodiscard]] bool InFight() const { return inFight_; }
    // On stage and alive but without its arena: the hero died in the fight and the arena let go.
    // Its trigger arms itself again, so walking back in takes the arena again (without calling the
    // boss on stage a second time) instead of fighting on with no bar, walls or camera.
    [[nodiscard]] bool WaitsForArena() const {
        return !inFight_ && bossState != BossState::Hide && bossState != BossState::Die;
    }

    // Whether a collider entering an arena trigger is the living hero's body during play.
    [[nodiscard]] static bool IsHeroEnteringArena(const engine::Collider& other);

    // Switches the object off after time seconds of play; a pause holds the count.
    engine::Routine WaitDestroyGameObj(float time);

protected:
    void OnCreate() override;
    void OnRemoved() override;
    void OnFrame() override;
    void OnDeactivate() override;

    // The common form of a hit: only the silk line counts; the hurt sound or the death with the
    // reward follows. False when the hit was not taken.
    bool TakeSilkHit(engine::GameObject* objDamage, float& hp, float damage);
    // The common death: Die, out of the hero's and the silk's reach, the death animation, the
    // removal after five seconds of play, the die sound.
    void DieCommon(const SoundClipRef& aCDie);
    // Head and foot checks: a hero on the head is hurt and thrown up, one under the feet crushed.
    void CheckHeadAndLeg(engine::GameObject* tfPointCheckHead, engine::GameObject* tfPointCheckLeg,
                         float damageCollision);
    // Contact harm: a solid touch with the hero's body hurts it and pushes it away from the boss.
    void ContactHarm(const engine::Contact& contact, float damageCollision);
    [[nodiscard]] engine::Vec2 Position() const;
    // Where the hero stands; the boss's own place while there is no hero.
    [[nodiscard]] engine::Vec2 PlayerPosition() const;
    // One step of a walk along the floor towards x; on arrival the walk animation stops and the
    // answer is true.
    bool WalkTowardsX(float x, float speed, float dt);
    // The looking direction: left at rotation (0, 0, 0), right at (0, 180, 0).
    [[nodiscard]] engine::Vec2 Forward() const;
    void LookRight(bool right);
    void SetAnimBool(const char* name, bool value);
    void SetAnimFloat(const char* name, float value);
    void PlayBossSound(const SoundClipRef& clip);
    // The arena's limits and walls, the theme and the bar let go; the boss stays as it is.
    void EndFight();
    void ShowBar();
    void ShowHurt();
    void EndHurt();

    engine::Handle<engine::Animator> animatorBoss_;
    float hpStart_ = 0;

private:
    bool inFight_ = false;
    float timeHurtCurrent_ = 0;
    bool isHurtShown_ = false;
    BossArena arena_;
    float cameraLeft_ = 0;
    float cameraRight_ = 0;
};

}  // namespace silkline
