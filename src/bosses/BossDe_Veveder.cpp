/*
 * Runs an octopus boss that comes on stage at a given point, attacks for a while and leaves again.
 * The state goes from Hide through Appear to Idle, back and forth between Idle and Attack, then
 * through Disappear to Hide; Die ends the cycle. OnPhysicsStep starts attacks and departures from
 * timers that run only in Idle, while the animation events end the other phases, so a clip without
 * its event leaves the boss in that phase. ClearAttacks removes hands and bolts when the hero
 * dies, the boss leaves or the boss dies.
 */
#include "bosses/BossDe_Veveder.hpp"

#include <algorithm>

#include "bosses/BossDe_VevederHandRobotManager.hpp"
#include "bosses/BulletBossDe_Veveder.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {

// Sorts the two ends first, so a pair written backwards still works: {4, 2} draws between 2 and 4.
float Uniform(engine::Vec2 limits) {
    return engine::Runtime::Get().random.Range(std::min(limits.x, limits.y), std::max(limits.x, limits.y));
}

}  // namespace

void BossDe_Veveder::OnCreate() {
    BossManager::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    rig = Object().GetComponent<engine::RigidBody>();
    collider = Object().GetComponent<engine::CapsuleCollider>();
    // The restart after the hero's death finds no hand out and no bolt in the air.
    PlayerManager::eventPlayerDie.Subscribe(this, [this] { ClearAttacks(); });
}

void BossDe_Veveder::OnRemoved() {
    // The event belongs to PlayerManager and not to this boss, so a subscription left behind would
    // call into a removed object.
    PlayerManager::eventPlayerDie.UnsubscribeAll(this);
    BossManager::OnRemoved();
}

void BossDe_Veveder::OnBegin() {
    BossManager::OnBegin();
    // Hide is the one state from which BossDe_VevederAppear accepts a call, so the boss starts in
    // it.
    ChangeBossState(BossState::Hide);
    if (engine::CapsuleCollider* c = collider.Get()) c->SetEnabled(false);
    Object().SetActive(false);
}

// Left empty because this boss also needs the points for its robot hands; BossDe_VevederAppear
// takes both.
void BossDe_Veveder::BossAppear(engine::Vec2 /*local*/) {}

void BossDe_Veveder::BossDe_VevederAppear(engine::Vec2 localAppear,
                                          const std::vector<engine::Vec2>& listPointHandRobotAttack) {
    // A call while the boss is on stage, leaving or dead is ignored.
    if (bossState != BossState::Hide) return;
    // Switched off first, so that switching it on is a real change even if the object was already
    // active.
    Object().SetActive(false);
    Object().SetActive(true);
    GetTransform().SetPosition({localAppear.x, localAppear.y, GetTransform().Position().z});
    SetAnimBool("isAppear", true);
    if (engine::RigidBody* body = rig.Get()) {
        body->SetBodyType(engine::BodyType::Kinematic);
        body->velocity = {};
    }
    ChangeBossState(BossState::Appear);
    // Kept for the whole stay, since the hands are sent later, from BossAttack.
    listPointAttackHandRobot = listPointHandRobotAttack;
    timeAttack = Uniform(limitTimeAttack);
    timeAppearCurrent = 0;
}

void BossDe_Veveder::EventAniamtionEndAppear() {
    if (bossState != BossState::Appear) return;
    // The collider has been off since OnBegin or the last departure and comes on only once the
    // entrance is over.
    if (engine::CapsuleCollider* c = collider.Get()) c->SetEnabled(true);
    ChangeBossState(BossState::Idle);
}

void BossDe_Veveder::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    // Drops handles that have gone empty, so the list does not grow over a long fight. erase
    // returns the next element, which keeps the iterator valid.
    for (auto it = bullets_.begin(); it != bullets_.end();) it = it->IsEmpty() ? bullets_.erase(it) : it + 1;
    if (bossState == BossState::Idle) {
        timeAttackCurrent += dt;
        if (timeAttackCurrent > timeAttack) {
            BossAttack();
            timeAttackCurrent = 0;
        }
    }
    // The state is tested again because BossAttack may just have changed it; a step that starts an
    // attack does not also start a departure. Time spent attacking does not count towards
    // timeAppear: with timeAppear at 10 and five attacks of 2 seconds, the boss stays about 20
    // seconds.
    if (bossState == BossState::Idle) {
        timeAppearCurrent += dt;
        if (timeAppearCurrent > timeAppear) BossDisappear();
    }
}

void BossDe_Veveder::BossAttack() {
    timeAttack = Uniform(limitTimeAttack);
    ChangeBossState(BossState::Attack);
    // A draw of 1 sends the robot hands at once. Otherwise only the animation is started, and the
    // bolts leave through the two hand events that call ShootFrom.
    if (engine::Runtime::Get().random.Range(1, 2) == 1) {
        SetAnimFloat("Attack", 2);
        if (BossDe_VevederHandRobotManager* hands = handRobotManager.Get()) {
            hands->StartHandRobotAttack(speedMoveHandRobot, damageHandRobot, numberAttackHandRobot,
                                        PlayerPosition(), listPointAttackHandRobot);
        }
        PlayBossSound(aCAttackHandRobot);
    } else {
        SetAnimFloat("Attack", 1);
    }
}

void BossDe_Veveder::EventAnimationEndAttackHandRobot() {
    SetAnimFloat("Attack", 0);
    ChangeBossState(BossState::Idle);
}

// Both hands share this. An animation event can still arrive after the boss has died or hidden,
// and then no bolt is made.
void BossDe_Veveder::ShootFrom(engine::GameObject* point) {
    const engine::GameObject* source = objBulletDe_Veveder.Get();
    if (source == nullptr || bossState == BossState::Die || bossState == BossState::Hide) return;
    // Without a hand point, the bolt starts from the boss's own position.
    const engine::Vec2 at =
        point != nullptr ? point->transform.Position().XY() : GetTransform().Position().XY();
    engine::GameObject* copy = engine::Runtime::Get().Spawn(*source, {at.x, at.y, 0}, engine::Quat{});
    if (copy == nullptr) return;
    // Switched on explicitly, so that a template kept inactive still gives a live bolt.
    copy->SetActive(true);
    auto& random = engine::Runtime::Get().random;
    // Whole-unit offsets scatter the aim around the hero: with the hero at (10, 3), i = -2 and j =
    // -1 aim at (8, 2).
    const int i = random.Range(-2, 1);
    const int j = random.Range(-2, 1);
    const engine::Vec2 player = PlayerPosition();
    if (auto* bullet = copy->GetComponent<BulletBossDe_Veveder>()) {
        bullet->BulletPlayAttack({player.x + static_cast<float>(i), player.y + static_cast<float>(j)},
                                 speedMovebulletDe_Veveder, damageBulletDe_Veveder);
    }
    // Remembered so that ClearAttacks can destroy bolts still in flight.
    bullets_.emplace_back(copy);
    PlayBossSound(aCAttackHandBoss);
}

void BossDe_Veveder::EventAniamtionAttackHandRightBoss() {
    ShootFrom(tfPointHandRight.Get());
}

void BossDe_Veveder::EventAniamtionAttackHandLefttBoss() {
    ShootFrom(tfPointHandLeft.Get());
}

void BossDe_Veveder::EventAnimationEndAttackHandDe_Veveder() {
    SetAnimFloat("Attack", 0);
    // A late event from the attack clip must not bring a dead boss back to Idle.
    if (bossState != BossState::Die) ChangeBossState(BossState::Idle);
}

// Cannot bring the boss out of Hide or Die, and does not enter a state it is already in.
void BossDe_Veveder::ChangeStateAtEndBossAttack(BossState state) {
    if (bossState != BossState::Hide && bossState != BossState::Die && bossState != state)
        ChangeBossState(state);
}

// Only begins the departure: the boss can no longer be touched, and leaving Idle stops both
// timers. EventAnimationEndDispapear does the actual hiding.
void BossDe_Veveder::BossDisappear() {
    SetAnimBool("isAppear", false);
    if (engine::CapsuleCollider* c = collider.Get()) c->SetEnabled(false);
    ChangeBossState(BossState::Disappear);
}

void BossDe_Veveder::EventAnimationEndDispapear() {
    // A boss killed while leaving stays in Die and is not switched off here.
    if (bossState == BossState::Die) return;
    ClearAttacks();
    ChangeBossState(BossState::Hide);
    Object().SetActive(false);
}

void BossDe_Veveder::ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                                  float /*forceAction*/) {
    // Everything below is for the killing blow; a hit that leaves the boss alive ends here.
    if (!TakeSilkHit(objDamage, hP, damage) || bossState != BossState::Die) return;
    if (engine::RigidBody* body = rig.Get()) {
        // The body was made kinematic on appearing; dynamic again, it can move under physics. Only
        // the sign of the blow's x counts: -0.4 gives a speed of -3, and 0 or more gives 3.
        body->SetBodyType(engine::BodyType::Dynamic);
        body->velocity = {(directionAttack.x < 0 ? -1.0f : 1.0f) * 3.0f, 0};
    }
}

void BossDe_Veveder::LossHp() {
    ShowHurt();
    PlayBossSound(aCUndergoDamage);
}

void BossDe_Veveder::BossDie() {
    DieCommon(aCDie);
    ClearAttacks();
}

// Can be called in any state and more than once: a missing hand manager, an empty list and bolts
// already gone are passed over.
void BossDe_Veveder::ClearAttacks() {
    if (BossDe_VevederHandRobotManager* hands = handRobotManager.Get()) hands->StopHandRobotAttack();
    for (const auto& b : bullets_) {
        if (engine::GameObject* bullet = b.Get()) engine::Runtime::Get().Destroy(bullet);
    }
    bullets_.clear();
}

void BossDe_Veveder::OnContactEnter(const engine::Contact& contact) {
    if (bossState == BossState::Die || bossState == BossState::Hide) return;
    ContactHarm(contact, damageCollision);
}

// Gathers all the problems instead of stopping at the first, so a level can be corrected in one
// go.
void BossDe_Veveder::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!objBulletDe_Veveder)
        problems.push_back({"objBulletDe_Veveder", "the octopus needs its bolt template"});
    // The handle is tested again because the check above does not return; a missing template is
    // reported once and never dereferenced.
    if (objBulletDe_Veveder && objBulletDe_Veveder.Get()->GetComponent<BulletBossDe_Veveder>() == nullptr)
        problems.push_back({"objBulletDe_Veveder", "the template carries no BulletBossDe_Veveder"});
    if (!tfPointHandRight)
        problems.push_back({"tfPointHandRight", "the octopus needs its right hand's point"});
    if (!tfPointHandLeft) problems.push_back({"tfPointHandLeft", "the octopus needs its left hand's point"});
    if (!handRobotManager)
        problems.push_back({"handRobotManager", "the octopus needs the holder of its robot hands"});
    // Written as negated comparisons so that NaN is reported too: NaN < 0 is false, but !(NaN >=
    // 0) is true. The speed, time and hit point checks below work the same way.
    if (!(limitTimeAttack.x >= 0) || !(limitTimeAttack.y >= limitTimeAttack.x))
        problems.push_back({"limitTimeAttack", "needs 0 <= x <= y (seconds between attacks)"});
    if (numberAttackHandRobot < 0) problems.push_back({"numberAttackHandRobot", "needs 0 or more stabs"});
    if (!(speedMoveHandRobot > 0))
        problems.push_back({"speedMoveHandRobot", "robot hands need a speed above 0"});
    if (!(timeAppear > 0))
        problems.push_back({"timeAppear", "an octopus that is never on stage cannot be fought"});
    if (!(hP > 0)) problems.push_back({"hP", "an octopus needs hit points above 0"});
}

SILKLINE_COMPONENT(BossDe_Veveder) {
    SILKLINE_FIELD(hP);
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(limitTimeAttack);
    SILKLINE_FIELD(timeAppear);
    SILKLINE_FIELD(objBulletDe_Veveder);
    SILKLINE_FIELD(tfPointHandRight);
    SILKLINE_FIELD(tfPointHandLeft);
    SILKLINE_FIELD(damageBulletDe_Veveder);
    SILKLINE_FIELD(speedMovebulletDe_Veveder);
    SILKLINE_FIELD(numberAttackHandRobot);
    SILKLINE_FIELD(damageHandRobot);
    SILKLINE_FIELD(speedMoveHandRobot);
    SILKLINE_FIELD(handRobotManager);
    SILKLINE_FIELD(aCAttackHandRobot);
    SILKLINE_FIELD(aCAttackHandBoss);
    SILKLINE_FIELD(aCUndergoDamage);
    SILKLINE_FIELD(aCDie);
    SILKLINE_RUNTIME(timeAttack);
    SILKLINE_RUNTIME(timeAttackCurrent);
    SILKLINE_RUNTIME(timeAppearCurrent);
    SILKLINE_RUNTIME(listPointAttackHandRobot);
    SILKLINE_RUNTIME(animator);
    SILKLINE_RUNTIME(rig);
    SILKLINE_RUNTIME(collider);
    SILKLINE_METHOD(BossAttack);
    SILKLINE_METHOD(BossDisappear);
    SILKLINE_METHOD(EventAniamtionEndAppear);
    SILKLINE_METHOD(EventAnimationEndDispapear);
    SILKLINE_METHOD(EventAnimationEndAttackHandRobot);
    SILKLINE_METHOD(EventAniamtionAttackHandRightBoss);
    SILKLINE_METHOD(EventAniamtionAttackHandLefttBoss);
    SILKLINE_METHOD(EventAnimationEndAttackHandDe_Veveder);
    SILKLINE_METHOD(ChangeStateAtEndBossAttack);
}

}  // namespace silkline
