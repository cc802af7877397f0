/*
 * Runs a ground boss as a state machine driven from two sides: OnPhysicsStep counts time, walks
 * and asks BossAction for the next turn, while animation events finish what an attack or a
 * vanishing step began. BossAppear has to come first, because it wakes the object and sets
 * localEntry, the middle of the range that move targets are clamped to. An attack sets the state
 * and an animator parameter, and its end event returns the boss to Idle, where the next decision
 * is timed. Hits go through TakeSilkHit in the base class, and after Die no other state is
 * accepted.
 */
#include "bosses/BossLizardman.hpp"

#include <algorithm>
#include <cmath>

#include "bosses/BossRolls.hpp"
#include "bosses/BullletBossLizardman.hpp"
#include "core/LayerManager.hpp"
#include "enemies/BulletTemplateFields.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

using bossrolls::Truncate3;
using bossrolls::Uniform;
using bossrolls::Whole;

// The base call fills the animator handle that SetAnimBool and SetAnimFloat use; the one fetched
// here is separate.
void BossLizardman::OnCreate() {
    BossManager::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    collider = Object().GetComponent<engine::CapsuleCollider>();
    rig = Object().GetComponent<engine::RigidBody>();
}

// The boss waits inactive after this until BossAppear switches its object on.
void BossLizardman::OnBegin() {
    BossManager::OnBegin();
    ChangeBossState(BossState::Hide);
    Object().SetActive(false);
}

// Die is final. Animation events that still arrive during the death scene ask for Idle or Hide,
// and this check drops them.
void BossLizardman::ChangeBossState(BossState state) {
    if (bossState == BossState::Die) return;
    BossManager::ChangeBossState(state);
}

// With localEntry.x 10 and limitBossAction 5, an x of 17 becomes 15 and an x of 3 becomes 5. The
// limit must not be negative, since std::clamp needs its low bound at or below its high one.
float BossLizardman::ClampToRange(float x) const {
    return std::clamp(x, localEntry.x - limitBossAction, localEntry.x + limitBossAction);
}

// A target at exactly its own x leaves the facing as it is.
void BossLizardman::Face(float x) {
    const float own = Position().x;
    if (own > x) LookRight(false);
    if (own < x) LookRight(true);
}

void BossLizardman::DrawIdleTime() {
    timeIdle = Uniform(limitTimeIdle.x, limitTimeIdle.y);
}

// Each entrance starts the timers afresh and moves the centre of the range to the given point, but
// hP is kept, so damage from an earlier visit still counts.
void BossLizardman::BossAppear(engine::Vec2 local) {
    if (bossState == BossState::Die) return;
    Object().SetActive(false);
    Object().SetActive(true);
    GetTransform().SetPosition({local.x, local.y, 0});
    localEntry = local;
    localTarget.x = local.x;
    // Kinematic and without speed, the body does not fall while the entrance animation plays.
    // EventAniamtionEndAppear makes it Dynamic again.
    if (engine::RigidBody* body = rig.Get()) {
        body->SetBodyType(engine::BodyType::Kinematic);
        body->velocity = {};
    }
    timeIdleCurrent = 0;
    DrawIdleTime();
    timeBossAppearCurrent = 0;
    ChangeBossState(BossState::Appear);
    SetAnimBool("isAppear", true);
}

void BossLizardman::EventAniamtionEndAppear() {
    if (engine::RigidBody* body = rig.Get()) body->SetBodyType(engine::BodyType::Dynamic);
    ChangeBossState(BossState::Idle);
}

// One step of play, in three parts: act on the state, count the time on stage, then test head and
// feet. All of it stands still while the game is not Playing.
void BossLizardman::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;

    if (bossState == BossState::Move) {
        const engine::GameObject* point = tfPointCheckForward.Get();
        const engine::RaycastHit hit =
            point != nullptr ? engine::Physics2D::Raycast(point->transform.Position().XY(), Forward(),
                                                          distanceMinCheckPlayer, layers::MaskPlayer())
                             : engine::RaycastHit{};
        // The walk is cut short as soon as the hero is within claw reach. isMove has to be cleared
        // here because WalkTowardsX clears it only on arrival.
        if (hit.collider != nullptr) {
            SetAnimBool("isMove", false);
            BossAttackNear();
        } else {
            if (WalkTowardsX(localTarget.x, speedMove, dt)) {
                // Idle is set before the decision because BossAction may choose nothing; the boss
                // then waits out its idle time instead of staying in Move.
                ChangeBossState(BossState::Idle);
                BossAction();
            }
        }
    } else if (bossState == BossState::Idle) {
        timeIdleCurrent += dt;
        if (timeIdleCurrent > timeIdle) {
            timeIdleCurrent = 0;
            DrawIdleTime();
            BossAction();
        }
        const float x = Position().x;
        // Brings the boss back if it stands outside its range. With the centre at 10, a limit of 5
        // and x at 16, the edge is 15 and the walk ends somewhere between 10 and 15.
        if (std::fabs(x - localEntry.x) > limitBossAction) {
            const float edge =
                x > localEntry.x ? localEntry.x + limitBossAction : localEntry.x - limitBossAction;
            BossMove({Uniform(localEntry.x, edge), Position().y});
        }
    }

    if (bossState != BossState::Hide && bossState != BossState::Appear && bossState != BossState::Disappear &&
        bossState != BossState::Die) {
        // Time on stage also runs during walks and attacks, but leaving waits for Idle, so a turn
        // in progress is finished first.
        timeBossAppearCurrent += dt;
        if (timeBossAppearCurrent > timeBossAppear && bossState == BossState::Idle) BossDisappear();
    }

    if (bossState != BossState::Hide && bossState != BossState::Die) {
        CheckHeadAndLeg(tfPointCheckHead.Get(), tfPointCheckLeg.Get(), damageCollision);
    }
}

// Picks a turn from the hero's distance to the boss (d) and to the middle of the range (ex). The
// point s lies 0.75 short of the hero on the boss's side: boss at 10 and hero at 14 give 13.25.
void BossLizardman::BossAction() {
    const engine::Vec2 own = Position();
    const engine::Vec2 d = PlayerPosition() - own;
    const float ex = PlayerPosition().x - localEntry.x;
    const float l = limitBossAction;
    const float sign = d.x >= 0 ? 1.0f : -1.0f;
    const engine::Vec2 s{PlayerPosition().x - 0.75f * sign, own.y};
    const float ax = std::fabs(d.x);
    if (std::fabs(ex) < l) {
        if (ax > 2) {
            const int c = Whole(1, 3);
            if (c == 1) BossMove(s);
            if (c == 2) BossAttackRangePlayer();
            if (c == 3) BossTeleport(s);
        } else if (ax > 1) {
            if (Whole(1, 2) == 1) {
                BossMove(s);
            } else {
                BossAttackRangePlayer();
            }
        } else if (std::fabs(d.y) < 2) {
            BossAttackNear();
        } else {
            BossAttackRangePlayer();
        }
    } else if (std::fabs(ex) < l + 5) {
        BossAttackRangePlayer();
    } else {
        BossTeleport(localEntry);
    }
}

// Decides whether a shot makes sense and otherwise repositions. Within 0.5 of the hero, or at the
// edge of the range or beyond it, it may return without starting anything, which leaves the boss
// in its present state.
void BossLizardman::BossAttackRangePlayer() {
    const engine::Vec2 own = Position();
    const engine::Vec2 player = PlayerPosition();
    const engine::Vec2 d = player - own;
    const float a = std::fabs(d.x);
    const float b = own.x - localEntry.x;
    const float s = d.x > 0 ? 1.0f : -1.0f;
    const float l = limitBossAction;
    // The draw reaches from its own x towards the hero by up to b + l. With centre 10, limit 5 and
    // x 12 that is 7: to the left it can get to 5, to the right draws past 15 are clamped to 15.
    auto wander = [&] { BossMove({ClampToRange(own.x + Uniform(0, s * (b + l))), own.y}); };
    if (a <= 0.5f) return;
    if (a <= 2) {
        BossMove({ClampToRange(player.x - 0.5f * s), own.y});
        return;
    }
    // A hero at 45 degrees or steeper is not shot at. The division cannot meet a zero, since a is
    // above 2 here.
    if (std::fabs(d.y) / a >= 1) {
        wander();
        return;
    }
    if (std::fabs(b) >= l) return;
    if (a < limitAttackRange) {
        BossAttackRange(player);
        return;
    }
    wander();
}

// Clamps first, so callers may pass points outside the range. Only x steers the walk; the y is
// merely stored.
void BossLizardman::BossMove(engine::Vec2 target) {
    const float x = Truncate3(ClampToRange(target.x));
    Face(x);
    localTarget = {x, target.y};
    ChangeBossState(BossState::Move);
    SetAnimBool("isMove", true);
}

// The Attack parameter is 1 for the claw, 2 for the shot and 0 for neither. No new decision is
// made until the end event restores Idle.
void BossLizardman::BossAttackNear() {
    ChangeBossState(BossState::Attack);
    SetAnimFloat("Attack", 1);
}

// Casts the ray again at the moment of the swipe, so a hero who has stepped away since the attack
// began is missed. The sound plays either way.
void BossLizardman::EventAnimationAttackNearDamage() {
    if (bossState == BossState::Hide || bossState == BossState::Die) return;
    if (const engine::GameObject* point = tfPointCheckForward.Get()) {
        const float x = Position().x;
        for (const engine::RaycastHit& hit : engine::Physics2D::RaycastAll(
                 point->transform.Position().XY(), Forward(), distanceMinCheckPlayer, layers::MaskPlayer())) {
            // Other colliders on the player mask are skipped; only the Character part takes the
            // blow.
            if (PlayerManager::CheckBodyPartPlayerCollision(hit.object) != BodyParts::Character) continue;
            if (auto* hero = hit.object->GetComponent<IObjectDamage>()) {
                const engine::Vec2 side =
                    hit.object->transform.Position().x > x ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
                hero->ObjectDamage(&Object(), damageAttackHand, side, 200);
            }
        }
    }
    PlayBossSound(aCAttackNear);
}

void BossLizardman::EventAnimationEndAttackNear() {
    SetAnimFloat("Attack", 0);
    ChangeBossState(BossState::Idle);
}

void BossLizardman::BossAttackRange(engine::Vec2 target) {
    Face(target.x);
    ChangeBossState(BossState::Attack);
    localTarget = target;
    SetAnimFloat("Attack", 2);
}

// Aims at where the hero is now, not at the localTarget stored when the attack began. Outside
// Attack, for instance after dying in mid-animation, no shot leaves.
void BossLizardman::EventAnimationAttackRange() {
    if (bossState != BossState::Attack) return;
    const engine::GameObject* point = tfPointAttackBullet.Get();
    const engine::Vec2 at = point != nullptr ? point->transform.Position().XY() : Position();
    const engine::Vec2 player = PlayerPosition();
    BulletEnemyManager::Shoot(objBulletBossLizardman, at, (player - Position()).Normalized(), player,
                              speedBullet, damageBullet, forcePushOutBullet);
    PlayBossSound(aCAttackBullet);
}

void BossLizardman::EventAnimationEndAttackRange() {
    SetAnimFloat("Attack", 0);
    ChangeBossState(BossState::Idle);
}

// The first of three stages: this starts the hiding animation, EventAnimationEndBossHide moves the
// body and EventAnimationEndBossShow ends the turn. The state stays Attack throughout, so no other
// decision interrupts it.
void BossLizardman::BossTeleport(engine::Vec2 target) {
    const float x = ClampToRange(target.x);
    Face(x);
    ChangeBossState(BossState::Attack);
    SetAnimBool("isHide", true);
    localTarget = {x, target.y};
    PlayBossSound(aCTeleport);
}

void BossLizardman::EventAnimationEndBossHide() {
    if (bossState != BossState::Attack) return;
    // Only x comes from the target. The height is its present one plus 0.5, so a boss at y 1 comes
    // up at 1.5.
    GetTransform().SetPosition({localTarget.x, Position().y + 0.5f, 0});
    SetAnimBool("isHide", false);
}

void BossLizardman::EventAnimationEndBossShow() {
    if (bossState != BossState::Attack) return;
    ChangeBossState(BossState::Idle);
    // Leaves one second until the next decision: a timeIdle of 2.5 sets the counter to 1.5.
    timeIdleCurrent = timeIdle - 1;
}

void BossLizardman::BossDisappear() {
    SetAnimBool("isAppear", false);
    ChangeBossState(BossState::Disappear);
}

void BossLizardman::EventAnimationEndDispapear() {
    // ChangeBossState would refuse Hide by itself, but the object would still be switched off in
    // the middle of the death scene.
    if (bossState == BossState::Die) return;
    ChangeBossState(BossState::Hide);
    Object().SetActive(false);
}

// hP is passed by reference and lowered in TakeSilkHit. Direction and force are ignored, so hits
// do not push this boss.
void BossLizardman::ObjectDamage(engine::GameObject* objDamage, float damage,
                                 engine::Vec2 /*directionAttack*/, float /*forceAction*/) {
    TakeSilkHit(objDamage, hP, damage);
}

void BossLizardman::LossHp() {
    ShowHurt();
    PlayBossSound(aCUndergoDamage);
}

void BossLizardman::BossDie() {
    DieCommon(aCDie);
}

// Collects every problem instead of stopping at the first one.
void BossLizardman::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!objBulletBossLizardman)
        problems.push_back({"objBulletBossLizardman", "the Lizardman needs its bullet template"});
    if (objBulletBossLizardman &&
        objBulletBossLizardman.Get()->GetComponent<BullletBossLizardman>() == nullptr) {
        problems.push_back({"objBulletBossLizardman", "the template carries no BullletBossLizardman"});
    }
    if (!tfPointAttackBullet)
        problems.push_back({"tfPointAttackBullet", "the Lizardman needs the point its shots leave from"});
    if (!tfPointCheckForward)
        problems.push_back({"tfPointCheckForward", "the Lizardman needs the point its claw reaches from"});
    if (!tfPointCheckHead)
        problems.push_back({"tfPointCheckHead", "the Lizardman needs the top of its head"});
    if (!tfPointCheckLeg)
        problems.push_back({"tfPointCheckLeg", "the Lizardman needs the soles of its feet"});
    if (limitTimeIdle.x < 0 || limitTimeIdle.y < limitTimeIdle.x) {
        problems.push_back({"limitTimeIdle", "needs 0 <= x <= y (seconds between decisions)"});
    }
    // Written as a negated comparison so that NaN is reported too, here and for hP.
    if (!(timeBossAppear > 0))
        problems.push_back({"timeBossAppear", "a Lizardman that is never on stage cannot be fought"});
    if (!(hP > 0)) problems.push_back({"hP", "a Lizardman needs hit points above 0"});
}

SILKLINE_COMPONENT(BossLizardman) {
    SILKLINE_FIELD(hP);
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(damageAttackHand);
    SILKLINE_FIELD(timeBossAppear);
    SILKLINE_FIELD(limitBossAction);
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(limitAttackRange);
    SILKLINE_FIELD(distanceMinCheckPlayer);
    SILKLINE_FIELD(damageBullet);
    SILKLINE_FIELD(speedBullet);
    SILKLINE_FIELD(forcePushOutBullet);
    SILKLINE_FIELD(tfPointAttackBullet);
    SILKLINE_FIELD(objBulletBossLizardman);
    SILKLINE_FIELD(tfPointCheckForward);
    SILKLINE_FIELD(tfPointCheckHead);
    SILKLINE_FIELD(tfPointCheckLeg);
    SILKLINE_FIELD(limitTimeIdle);
    SILKLINE_FIELD(aCAttackBullet);
    SILKLINE_FIELD(aCAttackNear);
    SILKLINE_FIELD(aCUndergoDamage);
    SILKLINE_FIELD(aCDie);
    SILKLINE_FIELD(aCTeleport);
    SILKLINE_RUNTIME(localEntry);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(timeIdle);
    SILKLINE_RUNTIME(timeIdleCurrent);
    SILKLINE_RUNTIME(timeBossAppearCurrent);
    SILKLINE_RUNTIME(collider);
    SILKLINE_RUNTIME(rig);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(BossAction);
    SILKLINE_METHOD(BossDisappear);
    // Nothing in this class calls the Event methods, so a rename has to be matched wherever they
    // are used by name, odd spelling included.
    SILKLINE_METHOD(EventAniamtionEndAppear);
    SILKLINE_METHOD(EventAnimationEndDispapear);
    SILKLINE_METHOD(EventAnimationAttackNearDamage);
    SILKLINE_METHOD(EventAnimationEndAttackNear);
    SILKLINE_METHOD(EventAnimationAttackRange);
    SILKLINE_METHOD(EventAnimationEndAttackRange);
    SILKLINE_METHOD(EventAnimationEndBossHide);
    SILKLINE_METHOD(EventAnimationEndBossShow);
}

}  // namespace silkline
