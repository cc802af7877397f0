/*
 * Runs a boss that stays hidden until BossAppear is called, then alternates between idling and
 * throwing until its stage clock runs out. OnPhysicsStep keeps both clocks and only starts a
 * throw, by setting the animation flag and the state; the bullet itself leaves in BossAttack, and
 * BossHide switches the object off after the vanishing. bossState ties these together: BossAppear,
 * BossAttack and BossHide each drop a call that comes in the wrong state. Thrown bullets are kept
 * as handles in bullets_, so the goblin's death or the hero's can clear them.
 */
#include "bosses/BossGoblin.hpp"

#include "bosses/BulletBossGoblin.hpp"
#include "bosses/CheckPointMapBoss.hpp"
#include "core/IObjectDamage.hpp"
#include "enemies/BulletTemplateFields.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {

// Null when there is no PlayerManager, so a caller has to test it before reading a position.
engine::Transform* Hero() {
    PlayerManager* pm = PlayerManager::instance.Get();
    return pm != nullptr ? pm->PlayerTransform() : nullptr;
}

}  // namespace

void BossGoblin::OnCreate() {
    BossManager::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    collision = Object().GetComponent<engine::CircleCollider>();
    // The restart after the hero's death finds no tile in the air.
    PlayerManager::eventPlayerDie.Subscribe(this, [this] { ClearBullets(); });
}

void BossGoblin::OnRemoved() {
    // The callback subscribed in OnCreate holds a bare pointer to this goblin, so it must go
    // before the object does.
    PlayerManager::eventPlayerDie.UnsubscribeAll(this);
    BossManager::OnRemoved();
}

void BossGoblin::OnBegin() {
    BossManager::OnBegin();
    ChangeBossState(BossState::Hide);
    SetCollision(false);
    Object().SetActive(false);
}

void BossGoblin::SetCollision(bool on) {
    if (engine::CircleCollider* c = collision.Get()) c->SetEnabled(on);
}

void BossGoblin::BossAppear(engine::Vec2 local) {
    // Out on a roof already (or gone for good): a second trigger does not move it.
    if (bossState != BossState::Hide) return;
    Object().SetActive(false);
    Object().SetActive(true);
    GetTransform().SetPosition({local.x, local.y, GetTransform().Position().z});
    SetAnimBool("isAppear", true);
    SetCollision(true);
    ChangeBossState(BossState::Appear);
    // Each stay starts with a full wait before its first throw; idle time left from the last stay
    // does not count.
    timeAttackCurrent = 0;
    PlayBossSound(aCAppear);
}

void BossGoblin::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing || bossState == BossState::Die) return;
    // Handles of bullets that are already gone are dropped here. erase returns the next element,
    // so the iterator steps on only when nothing was removed.
    for (auto it = bullets_.begin(); it != bullets_.end();) it = it->IsEmpty() ? bullets_.erase(it) : it + 1;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    // Its time on stage runs in every state, the puff it leaves in included.
    timeAppearCurrent += dt;
    if (timeAppearCurrent > timeAppear) {
        timeAppearCurrent = 0;
        // This leaves Idle, so the block below cannot start a throw in the same step.
        BossDisappear();
    }
    // Only time spent idle brings the next throw nearer.
    if (bossState == BossState::Idle) {
        timeAttackCurrent += dt;
        // The wait has to be exceeded, not just met: with timeAttack 1 and steps of 0.25 the sums
        // run 0.25, 0.5, 0.75, 1, and the fifth idle step starts the throw.
        if (timeAttackCurrent > timeAttack) {
            timeAttackCurrent = 0;
            SetAnimBool("isAttack", true);
            ChangeBossState(BossState::Attack);
        }
    }
}

void BossGoblin::EventAniamtionChangBossState(BossState state) {
    ChangeBossState(state);
}

void BossGoblin::BossAttack() {
    // A throw frame that comes after it started to vanish throws nothing.
    if (bossState != BossState::Attack) return;
    const engine::GameObject* point = tfPointAtack.Get();
    const engine::Vec2 at =
        point != nullptr ? point->transform.Position().XY() : GetTransform().Position().XY();
    engine::Transform* hero = Hero();
    // With no hero to aim at, the target is one unit straight below the start: from (2, 5) that is
    // (2, 4).
    const engine::Vec2 target = hero != nullptr ? hero->Position().XY() : at + engine::Vec2{0, -1};
    if (BulletEnemyManager* bullet = BulletEnemyManager::Shoot(objBullet, at, {0, -1}, target, speedBullet,
                                                               damageBullet, forceAction)) {
        bullets_.emplace_back(&bullet->Object());
    }
    PlayBossSound(aCAttackBullet);
}

// Only starts the vanishing: the collider goes off at once, but the object stays active so the
// puff can play until BossHide.
void BossGoblin::BossDisappear() {
    SetAnimBool("isAppear", false);
    SetCollision(false);
    ChangeBossState(BossState::Disappear);
    PlayBossSound(aCDisappear);
}

void BossGoblin::BossHide() {
    // A dead goblin keeps its body: a late call from the vanishing animation must not switch it
    // off.
    if (bossState == BossState::Die) return;
    ChangeBossState(BossState::Hide);
    Object().SetActive(false);
}

void BossGoblin::ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 /*directionAttack*/,
                              float /*forceAction*/) {
    TakeSilkHit(objDamage, Hp, damage);
}

void BossGoblin::LossHp() {
    ShowHurt();
    PlayBossSound(aCUndergoDamage);
}

void BossGoblin::BossDie() {
    DieCommon(aCDie);
    // It tumbles off the roof.
    if (auto* body = Object().GetComponent<engine::RigidBody>()) body->SetBodyType(engine::BodyType::Dynamic);
    ClearBullets();
}

void BossGoblin::ClearBullets() {
    // Destroys what is still there, skips handles whose bullet is already gone, then forgets them
    // all, so a second call does nothing.
    for (const auto& b : bullets_) {
        if (engine::GameObject* bullet = b.Get()) engine::Runtime::Get().Destroy(bullet);
    }
    bullets_.clear();
}

std::size_t BossGoblin::BulletsInAir() const {
    std::size_t n = 0;
    // The handles are tested because a bullet gone since the last physics step is still listed in
    // bullets_.
    for (const auto& b : bullets_) n += b.IsEmpty() ? 0 : 1;
    return n;
}

void BossGoblin::OnContactEnter(const engine::Contact& contact) {
    if (bossState == BossState::Hide || bossState == BossState::Die) return;
    engine::GameObject* other = contact.otherObject;
    if (other == nullptr || PlayerManager::CheckBodyPartPlayerCollision(other) != BodyParts::Character)
        return;
    auto* hero = other->GetComponent<IObjectDamage>();
    if (hero == nullptr) return;
    // Straight away from its middle: a hero landing on its head is thrown up.
    const engine::Vec2 d = other->transform.Position().XY() - GetTransform().Position().XY();
    // Two middles closer than 0.0001 give no usable direction, so the push goes straight up.
    // Otherwise an offset of (3, 4) becomes (0.6, 0.8).
    const engine::Vec2 away = d.SqrLength() > 1e-8f ? d.Normalized() : engine::Vec2{0, 1};
    // A touch costs as much as a bullet, but its push is a fixed 200 and ignores forceAction.
    hero->ObjectDamage(&Object(), damageBullet, away, 200);
}

void BossGoblin::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!objBullet) problems.push_back({"objBullet", "the goblin needs its bullet template"});
    if (objBullet && objBullet.Get()->GetComponentInChildren<BulletBossGoblin>(true) == nullptr)
        problems.push_back({"objBullet", "the template carries no BulletBossGoblin"});
    if (!tfPointAtack)
        problems.push_back({"tfPointAtack", "the goblin needs the point its throws leave from"});
    if (Object().GetComponent<engine::CircleCollider>() == nullptr)
        problems.push_back({"collision", "the goblin needs a CircleCollider on its object"});
    // Written as a negated comparison so that NaN is reported too, which timeAppear <= 0 would let
    // through.
    if (!(timeAppear > 0))
        problems.push_back({"timeAppear", "a goblin that is never on stage cannot be fought"});
    if (!(timeAttack >= 0)) problems.push_back({"timeAttack", "needs 0 or more seconds between throws"});
    if (!(speedBullet > 0)) problems.push_back({"speedBullet", "a thrown bullet needs a speed above 0"});
    if (!(Hp > 0)) problems.push_back({"Hp", "a goblin needs hit points above 0"});
}

void BossGoblin::CheckLoadedInScene(const std::vector<engine::GameObject*>& roots,
                                    std::vector<engine::LoadProblem>& problems) const {
    bool called = false;
    // One trigger is enough: the visitor returns false once it is found, and the test below skips
    // the remaining roots.
    for (engine::GameObject* root : roots) {
        if (called || root == nullptr) break;
        root->VisitSubtree(true, [&](const engine::GameObject& o) {
            for (const auto& c : o.Components()) {
                const auto* trigger = dynamic_cast<const CheckPointMapBoss*>(c.get());
                if (trigger != nullptr && trigger->bossManager.Get() == this) called = true;
            }
            return !called;
        });
    }
    if (!called)
        problems.push_back(
            {"", "no CheckPointMapBoss names this goblin as its bossManager: it would never appear"});
}

SILKLINE_COMPONENT(BossGoblin) {
    SILKLINE_FIELD(Hp);
    SILKLINE_FIELD(timeAttack);
    SILKLINE_FIELD(timeAppear);
    SILKLINE_FIELD(speedBullet);
    SILKLINE_FIELD(damageBullet);
    SILKLINE_FIELD(forceAction);
    SILKLINE_FIELD(tfPointAtack);
    SILKLINE_FIELD(objBullet);
    SILKLINE_FIELD(aCAttackBullet);
    SILKLINE_FIELD(aCUndergoDamage);
    SILKLINE_FIELD(aCDie);
    SILKLINE_FIELD(aCAppear);
    SILKLINE_FIELD(aCDisappear);
    SILKLINE_RUNTIME(timeAttackCurrent);
    SILKLINE_RUNTIME(timeAppearCurrent);
    SILKLINE_RUNTIME(collision);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(BossDisappear);
    SILKLINE_METHOD(BossAttack);
    SILKLINE_METHOD(BossHide);
    SILKLINE_METHOD(EventAniamtionChangBossState);
}

}  // namespace silkline
