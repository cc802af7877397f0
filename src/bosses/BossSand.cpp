/*
 * Runs a standing boss as a state machine driven from two sides: the physics step counts time and
 * starts attacks or the departure, and animation events finish what it started. BossAppear leads
 * from Hide through Appear to Idle, an attack goes to Attack and back to Idle, and leaving passes
 * through Disappear to Hide. The capsule and the body type change along with the state and must
 * stay in step with it. Saws and wheels are separate objects, tracked in hazards_ by handle and
 * destroyed by the boss.
 */
#include "bosses/BossSand.hpp"

#include <algorithm>

#include "bosses/TrapCircleSand.hpp"
#include "bosses/TrapSandSaw.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {

float Uniform(engine::Vec2 limits) {
    return engine::Runtime::Get().random.Range(std::min(limits.x, limits.y), std::max(limits.x, limits.y));
}

}  // namespace

void BossSand::OnCreate() {
    BossManager::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    collider = Object().GetComponent<engine::CapsuleCollider>();
    rig = Object().GetComponent<engine::RigidBody>();
    // The restart after the hero's death finds the sand smooth again.
    PlayerManager::eventPlayerDie.Subscribe(this, [this] { ClearHazards(); });
}

// The subscribed handler holds a bare this, so it must go before the boss does, or the next hero
// death would call into a dead object.
void BossSand::OnRemoved() {
    PlayerManager::eventPlayerDie.UnsubscribeAll(this);
    ClearHazards();
    BossManager::OnRemoved();
}

void BossSand::OnBegin() {
    BossManager::OnBegin();
    ChangeBossState(BossState::Hide);
    if (engine::CapsuleCollider* c = collider.Get()) c->SetEnabled(false);
    Object().SetActive(false);
}

void BossSand::BossAppear(engine::Vec2 local) {
    // A call in any state but Hide is ignored, so it can neither move a boss already on stage nor
    // bring back a dead one.
    if (bossState != BossState::Hide) return;
    Object().SetActive(false);
    Object().SetActive(true);
    GetTransform().SetPosition({local.x, local.y, GetTransform().Position().z});
    SetAnimBool("isAppear", true);
    // The capsule is still off, so a Dynamic body would drop through the floor during the
    // animation; gravity does not move a Kinematic one.
    if (engine::RigidBody* body = rig.Get()) body->SetBodyType(engine::BodyType::Kinematic);
    ChangeBossState(BossState::Appear);
}

// The capsule goes on before the body turns Dynamic, so the boss has something to stand on the
// floor with. The state check drops a late event that would give a leaving boss its capsule back.
void BossSand::EventAniamtionEndAppear() {
    if (bossState != BossState::Appear) return;
    if (engine::CapsuleCollider* c = collider.Get()) c->SetEnabled(true);
    if (engine::RigidBody* body = rig.Get()) body->SetBodyType(engine::BodyType::Dynamic);
    ChangeBossState(BossState::Idle);
}

// Can cut into an attack. The velocity is cleared because a Kinematic body would keep drifting at
// the speed it had; the object stays on until EventAnimationEndDispapear.
void BossSand::BossDisappear() {
    SetAnimBool("isAppear", false);
    if (engine::CapsuleCollider* c = collider.Get()) c->SetEnabled(false);
    if (engine::RigidBody* body = rig.Get()) {
        body->SetBodyType(engine::BodyType::Kinematic);
        body->velocity = {};
    }
    ChangeBossState(BossState::Disappear);
}

void BossSand::EventAnimationEndDispapear() {
    // A boss killed in the very step it left stays dead rather than waiting hidden for a trigger.
    if (bossState == BossState::Die) return;
    ClearHazards();
    ChangeBossState(BossState::Hide);
    Object().SetActive(false);
}

// Stage time runs in each state the step reaches, while the turn and attack counts advance in Idle
// alone, so the length of an attack animation is not taken from the wait for the next one.
void BossSand::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing || bossState == BossState::Die) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    hazards_.erase(
        std::remove_if(hazards_.begin(), hazards_.end(), [](const auto& h) { return h.IsEmpty(); }),
        hazards_.end());
    // Counted across appearances and never reset at one: each later appearance is shorter by the
    // time the previous leaving took.
    timeAppearCurrent += dt;
    // Tested before the Idle check, so time can run out in mid-attack. With timeAppear 15 and a
    // leaving animation of 1 second, the count stands at 1 when the boss hides, and 14 seconds
    // remain for the next appearance, its entry animation included.
    if (timeAppearCurrent > timeAppear) {
        timeAppearCurrent = 0;
        BossDisappear();
        return;
    }
    if (bossState != BossState::Idle) return;
    timeDirectionPlayerCurrent += dt;
    if (timeDirectionPlayerCurrent > timeDirectionPlayer) {
        timeDirectionPlayerCurrent = 0;
        timeDirectionPlayer = 3;
        LookRight(!(PlayerPosition().x < GetTransform().Position().x));
    }
    timeAttackCurrent += dt;
    // Both limits start at 0, so the boss turns and attacks on its first Idle step. BossAttack
    // then draws the next wait, say 2.4 seconds from {2, 3}, counted once the boss is Idle again.
    if (timeAttackCurrent > timeAttack) {
        BossAttack();
        timeAttackCurrent = 0;
    }
}

void BossSand::BossAttack() {
    timeAttack = Uniform(limitTimeAttack);
    ChangeBossState(BossState::Attack);
    if (engine::Runtime::Get().random.Range(1, 2) == 1) {
        SetAnimBool("isAttackI", true);
        PlayBossSound(aCAttackI);
    } else {
        SetAnimBool("isAttackII", true);
        PlayBossSound(aCAttackII);
    }
}

// Places the copy at the point, or at the boss's own place when the point is gone, and records it
// in hazards_ so ClearHazards can find it. Null means no template or no copy, and the callers then
// skip the launch.
engine::GameObject* BossSand::SpawnAt(const engine::TemplateRef& source, const engine::GameObject* point) {
    const engine::GameObject* from = source.Get();
    if (from == nullptr) return nullptr;
    const engine::Vec2 at =
        point != nullptr ? point->transform.Position().XY() : GetTransform().Position().XY();
    engine::GameObject* copy = engine::Runtime::Get().Spawn(*from, {at.x, at.y, 0}, engine::Quat{});
    if (copy == nullptr) return nullptr;
    copy->SetActive(true);
    hazards_.emplace_back(copy);
    return copy;
}

// The saw comes out at the end of the animation and needs the state to be Attack still, so a boss
// that left or died in mid-stomp sends nothing. The flag is cleared either way, or the stomp would
// stay requested.
void BossSand::EventAnimationEndAttackI() {
    if (bossState == BossState::Attack) {
        const engine::GameObject* point = tfpointAttackStomping.Get();
        if (engine::GameObject* copy = SpawnAt(objTrapSandSaw, point)) {
            // The saw takes the hero's x but the height of its starting point, so its target is
            // level with it: from (2, 1) with the hero at (7, 4) it is (7, 1).
            const float height =
                point != nullptr ? point->transform.Position().y : GetTransform().Position().y;
            if (auto* saw = copy->GetComponent<TrapSandSaw>())
                saw->StartTrapSandSaw({0, 0}, {PlayerPosition().x, height}, speedMoveTrapSand, damageTrapSand,
                                      200);
        }
        ChangeBossState(BossState::Idle);
    }
    SetAnimBool("isAttackI", false);
}

void BossSand::EventAnimationEndAttackII() {
    SetAnimBool("isAttackII", false);
    if (bossState != BossState::Attack) return;
    if (engine::GameObject* copy = SpawnAt(objTrapCircleSand, tfpointAttackCircleSand.Get())) {
        const engine::Vec2 direction =
            GetTransform().LocalEulerAngles().y == 180.0f ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
        // Measured from the boss, not from the point the wheel starts at: at (10, 2) with distance
        // 5 the target is (15, 2) looking right and (5, 2) looking left.
        const engine::Vec2 target = GetTransform().Position().XY() + direction * distanceTrapCircleMove;
        if (auto* wheel = copy->GetComponent<TrapCircleSand>())
            wheel->StartTrapCircleSand(direction, target, speedMovecircleSand, damageCircleSand, 300);
    }
    ChangeBossState(BossState::Idle);
}

void BossSand::ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                            float /*forceAction*/) {
    if (objDamage == nullptr || bossState == BossState::Die) return;
    if (!objDamage->CompareTag("Bullet")) {
        // The hero's own body (a dash, a power-up) only scrapes the crust.
        if (objDamage->layer == layers::Player()) Glance();
        return;
    }
    // Hp goes in by reference, so the common code lowers this boss's own value. Past this line the
    // hit was the killing one.
    if (!TakeSilkHit(objDamage, Hp, damage) || bossState != BossState::Die) return;
    // Set after the death handling, so that cannot undo the push. A directionAttack.x of 0 counts
    // as right.
    if (engine::RigidBody* body = rig.Get()) {
        body->SetBodyType(engine::BodyType::Dynamic);
        body->velocity = {(directionAttack.x < 0 ? -1.0f : 1.0f) * 3.0f, 0};
    }
}

void BossSand::Glance() {
    PlayBossSound(aCGlance);
    if (engine::GameObject* glint = objGlance.Get()) {
        glint->SetActive(true);
        timeGlanceCurrent_ = timeHurt;
    }
}

void BossSand::OnFrame() {
    BossManager::OnFrame();
    if (timeGlanceCurrent_ <= 0) return;
    timeGlanceCurrent_ -= engine::Runtime::Get().time.deltaTime;
    if (timeGlanceCurrent_ <= 0) {
        if (engine::GameObject* glint = objGlance.Get()) glint->SetActive(false);
    }
}

void BossSand::LossHp() {
    ShowHurt();
    PlayBossSound(aCUndergoDamage);
}

// DieCommon sets Die first, so an attack event still to come finds the wrong state and cannot add
// a hazard after the list is cleared.
void BossSand::BossDie() {
    DieCommon(aCDie);
    ClearHazards();
}

std::vector<engine::GameObject*> BossSand::Hazards() const {
    std::vector<engine::GameObject*> out;
    for (const auto& h : hazards_) {
        if (engine::GameObject* o = h.Get()) out.push_back(o);
    }
    return out;
}

// A saw or wheel that has already gone gives null and is passed over; a repeated call finds an
// empty list and does nothing.
void BossSand::ClearHazards() {
    for (const auto& h : hazards_) {
        if (engine::GameObject* o = h.Get()) engine::Runtime::Get().Destroy(o);
    }
    hazards_.clear();
}

void BossSand::OnContactEnter(const engine::Contact& contact) {
    if (bossState == BossState::Die || bossState == BossState::Hide) return;
    ContactHarm(contact, damageCollision);
}

// Gathers all problems instead of stopping at the first. Tests written as !(x > 0) also report a
// NaN, which x <= 0 would let through.
void BossSand::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!objTrapSandSaw)
        problems.push_back({"objTrapSandSaw", "the sand boss needs its sand-saw template"});
    else if (objTrapSandSaw.Get()->GetComponent<TrapSandSaw>() == nullptr)
        problems.push_back({"objTrapSandSaw", "the template carries no TrapSandSaw"});
    if (!objTrapCircleSand)
        problems.push_back({"objTrapCircleSand", "the sand boss needs its sand-wheel template"});
    else if (objTrapCircleSand.Get()->GetComponent<TrapCircleSand>() == nullptr)
        problems.push_back({"objTrapCircleSand", "the template carries no TrapCircleSand"});
    if (!tfpointAttackStomping)
        problems.push_back({"tfpointAttackStomping", "the sand boss needs the point its saws start from"});
    if (!tfpointAttackCircleSand)
        problems.push_back(
            {"tfpointAttackCircleSand", "the sand boss needs the point its wheels start from"});
    if (!(limitTimeAttack.x >= 0) || !(limitTimeAttack.y >= limitTimeAttack.x))
        problems.push_back({"limitTimeAttack", "needs 0 <= x <= y (seconds between attacks)"});
    if (!(speedMoveTrapSand > 0)) problems.push_back({"speedMoveTrapSand", "a saw needs a speed above 0"});
    if (!(speedMovecircleSand > 0))
        problems.push_back({"speedMovecircleSand", "a wheel needs a speed above 0"});
    if (!(timeAppear > 0))
        problems.push_back({"timeAppear", "a sand boss that is never on stage cannot be fought"});
    if (!(Hp > 0)) problems.push_back({"Hp", "a sand boss needs hit points above 0"});
}

SILKLINE_COMPONENT(BossSand) {
    SILKLINE_FIELD(Hp);
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(objTrapSandSaw);
    SILKLINE_FIELD(damageTrapSand);
    SILKLINE_FIELD(speedMoveTrapSand);
    SILKLINE_FIELD(tfpointAttackStomping);
    SILKLINE_FIELD(objTrapCircleSand);
    SILKLINE_FIELD(tfpointAttackCircleSand);
    SILKLINE_FIELD(damageCircleSand);
    SILKLINE_FIELD(speedMovecircleSand);
    SILKLINE_FIELD(distanceTrapCircleMove);
    SILKLINE_FIELD(timeAppear);
    SILKLINE_FIELD(limitTimeAttack);
    SILKLINE_FIELD(aCAttackII);
    SILKLINE_FIELD(aCAttackI);
    SILKLINE_FIELD(aCUndergoDamage);
    SILKLINE_FIELD(aCDie);
    SILKLINE_FIELD(objGlance);
    SILKLINE_FIELD(aCGlance);
    SILKLINE_RUNTIME(timeDirectionPlayer);
    SILKLINE_RUNTIME(timeDirectionPlayerCurrent);
    SILKLINE_RUNTIME(timeAttack);
    SILKLINE_RUNTIME(timeAttackCurrent);
    SILKLINE_RUNTIME(timeAppearCurrent);
    SILKLINE_RUNTIME(collider);
    SILKLINE_RUNTIME(rig);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(BossAttack);
    SILKLINE_METHOD(BossDisappear);
    SILKLINE_METHOD(EventAniamtionEndAppear);
    SILKLINE_METHOD(EventAnimationEndDispapear);
    SILKLINE_METHOD(EventAnimationEndAttackI);
    SILKLINE_METHOD(EventAnimationEndAttackII);
}

}  // namespace silkline
