/*
 * Drives a boss that glides in to its entry point, then moves along x and attacks around it until
 * its stage time is up. OnPhysicsStep is the motor: it moves the body toward localTarget, keeps
 * the timers and, when idle, plays a queued action or has BossAction roll a new one. An attack
 * method only sets the state and the animation; the matching EventAnimation method spawns the
 * projectile, and its End partner returns to Idle. BossAppear must come before the rest, because
 * it sets localEntry, the centre that moves and rolls refer to.
 */
#include "bosses/BossJoker.hpp"

#include <algorithm>
#include <cmath>

#include "bosses/BoomBossJoker.hpp"
#include "bosses/BossRolls.hpp"
#include "bosses/BoxBossJoker.hpp"
#include "bosses/BulletBossJoker.hpp"
#include "core/ReadOnlyFields.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {

float StepLength() {
    return engine::Runtime::Get().time.fixedDeltaTime;
}

}  // namespace

// Targets are kept to three decimals, cut toward zero, so a move's arrival is an exact match.
using bossrolls::Truncate3;
using bossrolls::Uniform;
using bossrolls::Whole;

void BossJoker::QueueWaitAction::Clear() {
    listAction.clear();
    listLocal.clear();
}

// The two lists are filled and emptied together, so the action and the point at the same index
// form a pair.
void BossJoker::QueueWaitAction::SetAction(Action action, engine::Vec2 localAction) {
    listAction.push_back(std::move(action));
    listLocal.push_back(localAction);
}

void BossJoker::QueueWaitAction::GetAction() {
    if (listAction.empty()) return;
    // The entry leaves the queue before it is called, so the action may change the queue, even
    // clear it, without destroying itself while it runs.
    Action action = std::move(listAction.front());
    const engine::Vec2 local = listLocal.front();
    listAction.pop_front();
    listLocal.pop_front();
    if (action) action(local);
}

void BossJoker::OnCreate() {
    BossManager::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    rig = Object().GetComponent<engine::RigidBody>();
    collider = Object().GetComponent<engine::Collider>();
}

void BossJoker::OnBegin() {
    BossManager::OnBegin();
    ChangeBossState(BossState::Hide);
    speeMoveCurrent = speedMove;
    Object().SetActive(false);
}

// Death is final: animation events and timers that still ask for another state are refused here. A
// request for the current state is dropped too, so the base class sees real changes only.
void BossJoker::ChangeBossState(BossState state) {
    if (state == bossState || bossState == BossState::Die) return;
    BossManager::ChangeBossState(state);
}

void BossJoker::SetPosition(engine::Vec2 at) {
    GetTransform().SetPosition({at.x, at.y, 0});
}

void BossJoker::BossAppear(engine::Vec2 localAppear, engine::Vec2 localEntryPoint) {
    // A jester already knocked out stays down: a later trigger would hang its body back in the air.
    if (bossState == BossState::Die) return;
    Object().SetActive(false);
    SetPosition(localAppear);
    localTarget = localEntryPoint;
    localEntry = localEntryPoint;
    if (engine::RigidBody* body = rig.Get()) {
        body->SetBodyType(engine::BodyType::Dynamic);
        body->gravityScale = 0;
        body->velocity = {};
    }
    if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
    Object().SetActive(true);
    timeWaitAction = Uniform(limitTimeAction.x, limitTimeAction.y);
    timeWaitActionCurrent = 0;
    timeBossAppearCurrent = 0;
    timeMoveCurrent = 0;
    // Actions left from an earlier stay hold old points and would play first. The one new entry is
    // an opening move to the left limit: entry x 10 and limitActionBoss 5 make it 5.
    queueAction.Clear();
    queueAction.SetAction([this](engine::Vec2 p) { BossMove(p); },
                          localEntry - engine::Vec2{limitActionBoss, 0});
    ChangeBossState(BossState::Appear);
}

void BossJoker::EndBossAppear() {
    if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
    ChangeBossState(BossState::Idle);
    SetAnimBool("isAppear", true);
}

void BossJoker::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    const float dt = StepLength();
    // Only its own moves carry the Joker; a bump from the hero does not set it drifting.
    if (engine::RigidBody* body = rig.Get(); body != nullptr && bossState != BossState::Die)
        body->velocity = {};

    if (bossState == BossState::Appear) {
        SetPosition(engine::Vec2::MoveTowards(Position(), localTarget, speedMoveAppear * dt));
        // Arrival is judged by height alone. If that height is not reached within kTimeMoveMax,
        // the entrance ends where the Joker is, so it cannot hang in Appear.
        if (Position().y == localTarget.y) {
            EndBossAppear();
        } else {
            timeMoveCurrent += dt;
            if (timeMoveCurrent > kTimeMoveMax) {
                timeMoveCurrent = 0;
                EndBossAppear();
            }
        }
    }

    if (bossState == BossState::Move) {
        const engine::Vec2 at = Position();
        // Only x moves, so a target at the hero's height does not pull the Joker down to him. The
        // last step lands on the target itself, which is why the test below can ask for equality.
        SetPosition({engine::mathf::MoveTowards(at.x, localTarget.x, speeMoveCurrent * dt), at.y});
        if (Position().x == localTarget.x) {
            SetAnimBool("isMove", false);
            ChangeBossState(BossState::Idle);
            // A finished move rolls the next action at once, without the idle wait; entries still
            // queued stay for a later idle step.
            BossAction();
        }
        timeMoveCurrent += dt;
        if (timeMoveCurrent > kTimeMoveMax) {
            timeMoveCurrent = 0;
            SetAnimBool("isMove", false);
            ChangeBossState(BossState::Idle);
            BossAction();
        }
    } else if (bossState == BossState::Idle) {
        // Queued entries go before a new roll, one per step. An entry that moves or attacks leaves
        // Idle, which holds back the next one until it is done.
        if (queueAction.Count() > 0) {
            queueAction.GetAction();
            timeWaitActionCurrent = 0;
        } else {
            timeWaitActionCurrent += dt;
            if (timeWaitActionCurrent > timeWaitAction) {
                timeWaitActionCurrent = 0;
                timeWaitAction = Uniform(limitTimeAction.x, limitTimeAction.y);
                BossAction();
            }
        }
    }

    if (bossState != BossState::Hide && bossState != BossState::Appear && bossState != BossState::Disappear &&
        bossState != BossState::Die) {
        timeBossAppearCurrent += dt;
        // The time runs on through moves and attacks, but the Joker leaves only from Idle: a limit
        // reached in the middle of a throw waits for its end. An action started above in this same
        // step delays the exit as well.
        if (timeBossAppearCurrent > timeBossAppear && bossState == BossState::Idle) BossDisappear();
    }
}

void BossJoker::BossAction() {
    timeMoveCurrent = 0;
    const engine::Vec2 e = localEntry;
    const float l = limitActionBoss;
    const engine::Vec2 b = Position();
    const engine::Vec2 p = PlayerPosition();
    if (std::fabs(p.x - e.x) >= limitDetectPlayer) {
        BossMove(e);
        return;
    }
    // At the edge it first comes back in: with entry x 10 and a limit of 5, a Joker at 5 moves to
    // a random x between 5 and 10 instead of rolling an attack.
    if (std::fabs(b.x - e.x) >= l) {
        BossMove({Uniform(b.x, e.x), e.y});
        return;
    }
    // The roll picks one plan: 0 to 4 a move toward the hero, 5 to 19 a move to him that may queue
    // an attack and a second move, 20 to 29 a random move and then a shot or a box, 30 to 49 a
    // move to him and then one set attack, 50 to 59 a bomb or box on the spot, 60 and up a shot. b
    // and p are read once, so a queued shot aims at where the hero stood when the plan was made.
    const int a = Whole(0, 99);
    auto move = [this](engine::Vec2 t) { BossMove(t); };
    if (a <= 4) {
        BossMove({Uniform(b.x, p.x), p.y});
    } else if (a <= 19) {
        const engine::Vec2 r = e + engine::Vec2{Uniform(-l, l), 0};
        BossMove(p);
        const float lo = std::min(std::fabs(b.x), std::fabs(p.x));
        const float hi = std::max(std::fabs(b.x), std::fabs(p.x));
        if (std::fabs(r.x) > lo && std::fabs(r.x) < hi) {
            if (Whole(0, 99) <= 49) {
                queueAction.SetAction([this](engine::Vec2 t) { BossAttackBoom(t); }, p);
            } else {
                queueAction.SetAction([this](engine::Vec2 t) { BossAttackBox(t); }, p);
            }
            queueAction.SetAction(move, r);
        }
    } else if (a <= 29) {
        const engine::Vec2 r = e + engine::Vec2{Uniform(-l, l), 0};
        BossMove(r);
        if (Whole(0, 99) <= 49) {
            queueAction.SetAction([this](engine::Vec2 t) { BossAttackBullet(t); }, p);
        } else {
            queueAction.SetAction([this](engine::Vec2 t) { BossAttackBox(t); }, p);
        }
    } else if (a <= 39) {
        BossMove(p);
        queueAction.SetAction([this](engine::Vec2 t) { BossAttackBoom(t); }, p);
    } else if (a <= 44) {
        BossMove(p);
        queueAction.SetAction([this](engine::Vec2 t) { BossAttackBox(t); }, p);
    } else if (a <= 49) {
        BossMove(p);
        queueAction.SetAction([this](engine::Vec2 t) { BossAttackBullet(t); }, p);
    } else if (a <= 54) {
        BossAttackBoom(b);
    } else if (a <= 59) {
        BossAttackBox(b);
    } else {
        BossAttackBullet(p);
    }
}

void BossJoker::DirectionLook(engine::Vec2 direction) {
    LookRight(direction.x > 0);
}

void BossJoker::BossMove(engine::Vec2 target) {
    DirectionLook(target - Position());
    // The target is held within limitActionBoss of the entry: with entry x 10 and a limit of 5, a
    // wish for 18.2 becomes 15. Cutting comes after the clamp, so the stored x is the cut one.
    const float x =
        Truncate3(std::clamp(target.x, localEntry.x - limitActionBoss, localEntry.x + limitActionBoss));
    localTarget = {x, target.y};
    ChangeBossState(BossState::Move);
    SetAnimBool("isMove", true);
}

void BossJoker::BossAttackBullet(engine::Vec2 target) {
    const engine::Vec2 b = Position();
    // The Joker shoots only at a point below itself. A refused shot leaves the state as it was, so
    // an idle Joker goes on to its next queued action or roll.
    if (!(target.y - b.y < 0)) return;
    DirectionLook(target - b);
    localTarget = target;
    ChangeBossState(BossState::Attack);
    SetAnimFloat("Attack", 1);
}

void BossJoker::BossAttackBoom(engine::Vec2 target) {
    localTarget = target;
    ChangeBossState(BossState::Attack);
    SetAnimFloat("Attack", 2);
}

void BossJoker::BossAttackBox(engine::Vec2 target) {
    localTarget = target;
    ChangeBossState(BossState::Attack);
    SetAnimFloat("Attack", 3);
}

// Returns null when the template is missing, and the callers then play no sound. Without a point
// the object starts at the Joker itself; either way z becomes 0 and it is not turned.
engine::GameObject* BossJoker::SpawnAt(const engine::TemplateRef& objTemplate, engine::GameObject* point) {
    engine::GameObject* source = objTemplate.Get();
    if (source == nullptr) return nullptr;
    const engine::Vec3 at = point != nullptr ? point->transform.Position() : GetTransform().Position();
    return engine::Runtime::Get().Spawn(*source, {at.x, at.y, 0}, engine::Quat{});
}

void BossJoker::EventAnimationAttackBullet() {
    // An event that arrives once the attack is over, or the Joker dead, throws nothing.
    if (bossState != BossState::Attack) return;
    const engine::Vec2 b = Position();
    // The aim reaches at most 5 to either side before k shifts it by 0 or -1: a Joker at x 10 and
    // a target at 18 give 15 or 14.
    const float k = static_cast<float>(Whole(-1, 0));
    const engine::Vec2 aim{std::clamp(localTarget.x, b.x - 5, b.x + 5) + k, localTarget.y};
    engine::GameObject* bullet = SpawnAt(objBullet, pointAttackBullet.Get());
    if (bullet == nullptr) return;
    if (auto* shot = bullet->GetComponent<BulletBossJoker>()) {
        const engine::Vec2 from = bullet->transform.Position().XY();
        shot->AddProperty(damageBullet, speedBullet, (aim - from).Normalized(), forcePushOutBullet);
    }
    PlayBossSound(aCAttackBullet);
}

void BossJoker::EventAnimationAttackBoom() {
    if (bossState != BossState::Attack) return;
    engine::GameObject* bomb = SpawnAt(objBoom, pointAttackBoom.Get());
    if (bomb == nullptr) return;
    if (auto* boom = bomb->GetComponent<BoomBossJoker>())
        boom->AddPropertyBoom(damageBoom, rangeDamageBoom, forcePushOutBoom);
    PlayBossSound(aCAttackBoom);
}

void BossJoker::EventAnimationAttackBox() {
    if (bossState != BossState::Attack) return;
    engine::GameObject* spawned = SpawnAt(objBox, pointAttackBox.Get());
    if (spawned == nullptr) return;
    if (auto* box = spawned->GetComponent<BoxBossJoker>())
        box->AddPropertyBox(damageBox, rangeAttackBox, forcePushOutBox);
    PlayBossSound(aCAttackBox);
}

void BossJoker::EventAnimationEndAttackBullet() {
    // ChangeBossState refuses this after death, so an attack animation that ends late does not
    // bring the Joker back to Idle.
    ChangeBossState(BossState::Idle);
    SetAnimFloat("Attack", 0);
}

void BossJoker::EventAnimationEndAttackBoom() {
    ChangeBossState(BossState::Idle);
    SetAnimFloat("Attack", 0);
}

void BossJoker::EventAnimationEndAttackBox() {
    ChangeBossState(BossState::Idle);
    SetAnimFloat("Attack", 0);
}

void BossJoker::BossDisappear() {
    SetAnimBool("isAppear", false);
    ChangeBossState(BossState::Disappear);
}

void BossJoker::EventAnimationEndDispapear() {
    // ChangeBossState would refuse Hide after death anyway, but the line that switches the object
    // off would still take the body away.
    if (bossState == BossState::Die) return;
    ChangeBossState(BossState::Hide);
    Object().SetActive(false);
}

void BossJoker::ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 /*directionAttack*/,
                             float /*forceAction*/) {
    // The speed doubles from the hit that takes it under the line, and stays doubled.
    if (!TakeSilkHit(objDamage, hP, damage)) return;
    // Worked out from speedMove and not from the current speed, so more hits below the line do not
    // double it again: 3 gives 6 each time.
    if (hP < kHpAngry) speeMoveCurrent = 2 * speedMove;
}

void BossJoker::LossHp() {
    ShowHurt();
    PlayBossSound(aCUndergoDamage);
}

void BossJoker::BossDie() {
    DieCommon(aCDie);
    if (engine::RigidBody* body = rig.Get()) {
        body->SetBodyType(engine::BodyType::Dynamic);
        // BossAppear took gravity away. With it back the body falls, since the physics step no
        // longer clears its velocity after death.
        body->gravityScale = 1;
    }
}

void BossJoker::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!objBullet) problems.push_back({"objBullet", "the Joker needs its bullet template"});
    if (!objBoom) problems.push_back({"objBoom", "the Joker needs its bomb template"});
    if (!objBox) problems.push_back({"objBox", "the Joker needs its box template"});
    if (!pointAttackBullet)
        problems.push_back({"pointAttackBullet", "the Joker needs the point its shots leave from"});
    if (!pointAttackBoom)
        problems.push_back({"pointAttackBoom", "the Joker needs the point its bombs drop from"});
    if (!pointAttackBox)
        problems.push_back({"pointAttackBox", "the Joker needs the point its boxes drop from"});
    // Each template is tested again before it is read, because a missing one is reported above
    // without ending the check.
    if (objBullet && objBullet.Get()->GetComponent<BulletBossJoker>() == nullptr) {
        problems.push_back({"objBullet", "the template carries no BulletBossJoker"});
    }
    if (objBoom && objBoom.Get()->GetComponent<BoomBossJoker>() == nullptr) {
        problems.push_back({"objBoom", "the template carries no BoomBossJoker"});
    }
    if (objBox && objBox.Get()->GetComponent<BoxBossJoker>() == nullptr) {
        problems.push_back({"objBox", "the template carries no BoxBossJoker"});
    }
    // x equal to y is allowed and gives a fixed wait.
    if (limitTimeAction.x < 0 || limitTimeAction.y < limitTimeAction.x) {
        problems.push_back({"limitTimeAction", "needs 0 <= x <= y (seconds between decisions)"});
    }
    if (!(timeBossAppear > 0))
        problems.push_back({"timeBossAppear", "a Joker that is never on stage cannot be fought"});
    if (!(hP > 0)) problems.push_back({"hP", "a Joker needs hit points above 0"});
}

SILKLINE_COMPONENT(BossJoker) {
    SILKLINE_FIELD(hP);
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(timeBossAppear);
    SILKLINE_FIELD(speedMoveAppear);
    SILKLINE_FIELD(limitTimeAction);
    SILKLINE_FIELD(limitActionBoss);
    SILKLINE_FIELD(limitDetectPlayer);
    SILKLINE_FIELD(damageBullet);
    SILKLINE_FIELD(speedBullet);
    SILKLINE_FIELD(forcePushOutBullet);
    SILKLINE_FIELD(pointAttackBullet);
    SILKLINE_FIELD(objBullet);
    SILKLINE_FIELD(damageBoom);
    SILKLINE_FIELD(rangeDamageBoom);
    SILKLINE_FIELD(forcePushOutBoom);
    SILKLINE_FIELD(pointAttackBoom);
    SILKLINE_FIELD(objBoom);
    SILKLINE_FIELD(damageBox);
    SILKLINE_FIELD(rangeAttackBox);
    SILKLINE_FIELD(forcePushOutBox);
    SILKLINE_FIELD(pointAttackBox);
    SILKLINE_FIELD(objBox);
    SILKLINE_FIELD(aCAttackBullet);
    SILKLINE_FIELD(aCAttackBoom);
    SILKLINE_FIELD(aCAttackBox);
    SILKLINE_FIELD(aCUndergoDamage);
    SILKLINE_FIELD(aCDie);
    SILKLINE_RUNTIME(timeWaitAction);
    SILKLINE_RUNTIME(timeWaitActionCurrent);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(localEntry);
    SILKLINE_RUNTIME(timeBossAppearCurrent);
    SILKLINE_RUNTIME(timeMoveCurrent);
    SILKLINE_RUNTIME(speeMoveCurrent);
    SILKLINE_RUNTIME(animator);
    SILKLINE_RUNTIME(collider);
    SILKLINE_RUNTIME(rig);
    SILKLINE_METHOD(BossAction);
    SILKLINE_METHOD(BossDisappear);
    SILKLINE_METHOD(EventAnimationAttackBullet);
    SILKLINE_METHOD(EventAnimationEndAttackBullet);
    SILKLINE_METHOD(EventAnimationAttackBoom);
    SILKLINE_METHOD(EventAnimationEndAttackBoom);
    SILKLINE_METHOD(EventAnimationAttackBox);
    SILKLINE_METHOD(EventAnimationEndAttackBox);
    SILKLINE_METHOD(EventAnimationEndDispapear);
}

}  // namespace silkline
