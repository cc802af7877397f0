/*
 * Holds what bosses share: the state, the closed arena with its camera limits, music and health
 * bar, the wince, taking silk hits, dying and harming the hero. StartFight changes the
 * surroundings and EndFight puts them back; inFight_ pairs the two, so the limits from before the
 * fight are saved once and restored once. EndFight is reached through the Hide and Die states, the
 * hero's death and removal. A hit runs from TakeSilkHit to LossHp or BossDie, which subclasses
 * fill in, and DieCommon plays the shared end.
 */
#include "bosses/BossManager.hpp"

#include <cmath>

#include "bosses/BossHealthBar.hpp"
#include "core/LayerManager.hpp"
#include "core/ReadOnlyFields.hpp"
#include "game/GameManager.hpp"
#include "level/CameraManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {

// Looked up on each call and possibly null, so callers check it.
CameraManager* LevelCamera() {
    return engine::Runtime::Get().FindObjectOfType<CameraManager>();
}

// Null for anything but the hero's Character part, which keeps silk and other parts from being
// hurt in his place.
IObjectDamage* HeroDamage(engine::GameObject* object) {
    if (object == nullptr || PlayerManager::CheckBodyPartPlayerCollision(object) != BodyParts::Character) {
        return nullptr;
    }
    return object->GetComponent<IObjectDamage>();
}

// Falls back to 0 when there is no hero.
float HeroX() {
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* hero = pm != nullptr ? pm->PlayerTransform() : nullptr;
    return hero != nullptr ? hero->Position().x : 0.0f;
}

}  // namespace

void BossManager::OnCreate() {
    BehaviourSample::OnCreate();
    animatorBoss_ = Object().GetComponent<engine::Animator>();
    // Read before any hit, this is the full length of the health bar. HitPoints is virtual and
    // returns the subclass's own value.
    hpStart_ = HitPoints();
    // The restart after the hero's death is at a checkpoint outside the arena.
    PlayerManager::eventPlayerDie.Subscribe(this, [this] { EndFight(); });
}

// The subscription captures this, so it has to be dropped before the boss goes away. A fight still
// running is ended too, or its walls would stay closed.
void BossManager::OnRemoved() {
    PlayerManager::eventPlayerDie.UnsubscribeAll(this);
    EndFight();
    BehaviourSample::OnRemoved();
}

// Without this, a boss switched off during a wince would come back with its own sprite still
// disabled.
void BossManager::OnDeactivate() {
    EndHurt();
    BehaviourSample::OnDeactivate();
}

// Swaps the body sprite for the hurt object. Another hit during the wince starts the time again at
// the full timeHurt; without a hurt object nothing changes.
void BossManager::ShowHurt() {
    engine::GameObject* hurt = objHurt.Get();
    if (hurt == nullptr) return;
    hurt->SetActive(true);
    if (auto* body = Object().GetComponent<engine::SpriteRenderer>()) body->enabled = false;
    isHurtShown_ = true;
    timeHurtCurrent_ = timeHurt;
}

// The flag makes sure the body sprite is switched on only if ShowHurt switched it off.
void BossManager::EndHurt() {
    if (!isHurtShown_) return;
    isHurtShown_ = false;
    timeHurtCurrent_ = 0;
    if (engine::GameObject* hurt = objHurt.Get()) hurt->SetActive(false);
    if (auto* body = Object().GetComponent<engine::SpriteRenderer>()) body->enabled = true;
}

void BossManager::OnFrame() {
    // The wince lasts timeHurt seconds of play: a pause holds it on screen.
    if (!isHurtShown_ || GameManager::gameStatus != GameStatus::Playing) return;
    timeHurtCurrent_ -= engine::Runtime::Get().time.deltaTime;
    if (timeHurtCurrent_ <= 0) EndHurt();
}

void BossManager::ChangeBossState(BossState state) {
    // Set before EndFight runs, because EndFight reads it to decide whether the bar is hidden.
    bossState = state;
    if (state == BossState::Hide) EndFight();
    if (state == BossState::Die) {
        EndFight();
        // The bar shows the killing hit before it goes.
        if (BossHealthBar* bar = BossHealthBar::instance.Get()) bar->ShowBoss(nameBoss, 0, hpStart_);
    }
}

// Empty defaults, so that a subclass overrides just the calls it answers to.
void BossManager::BossAppear(engine::Vec2 /*local*/) {}
void BossManager::BossDisappear() {}
void BossManager::BossAttack() {}
void BossManager::ObjectDamage(engine::GameObject* /*objDamage*/, float /*damage*/,
                               engine::Vec2 /*directionAttack*/, float /*forceAction*/) {}
void BossManager::LossHp() {}
void BossManager::BossDie() {}
void BossManager::BossDe_VevederAppear(engine::Vec2 /*local*/,
                                       const std::vector<engine::Vec2>& /*listPointAttack*/) {}

// Only the Character part of a living hero counts, and only during play, so silk shot ahead of him
// does not start a fight.
bool BossManager::IsHeroEnteringArena(const engine::Collider& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return false;
    PlayerManager* pm = PlayerManager::instance.Get();
    if (pm == nullptr || pm->playerState == PlayerState::Died) return false;
    return PlayerManager::CheckBodyPartPlayerCollision(&other.Object()) == BodyParts::Character;
}

// Also called while a fight runs, to move it to another arena. Limits and music are then left
// alone: saving again would store the first arena's narrow limits as the ones to return to.
void BossManager::StartFight(const BossArena& arena) {
    if (bossState == BossState::Die) return;
    // A later trigger moves the fight: the walls of the earlier arena open first.
    for (const auto& exit : arena_.listObjExit) {
        if (engine::GameObject* wall = exit.Get()) wall->SetActive(false);
    }
    CameraManager* camera = LevelCamera();
    if (!inFight_) {
        if (camera != nullptr) {
            cameraLeft_ = camera->localLimitLeft;
            cameraRight_ = camera->localLimitRight;
        }
        if (aCMusicBoss) sound::PlaySoundBG(aCMusicBoss);
    }
    inFight_ = true;
    arena_ = arena;
    if (engine::GameObject* point = arena_.tfPointCamera.Get(); point != nullptr && camera != nullptr) {
        // The camera keeps its centre CameraManager::kSideMargin inside the limits.
        const float x = point->transform.Position().x;
        // Both limits allow the same centre, so the camera stands still at the point's x.
        camera->localLimitLeft = x - CameraManager::kSideMargin;
        camera->localLimitRight = x + CameraManager::kSideMargin;
    } else if (camera != nullptr) {
        // An arena without a camera point gives back the limits saved at the start, undoing those
        // of an earlier arena.
        camera->localLimitLeft = cameraLeft_;
        camera->localLimitRight = cameraRight_;
    }
    // Closing comes after the earlier walls were opened, so a wall listed in both arenas ends up
    // closed.
    for (const auto& exit : arena_.listObjExit) {
        if (engine::GameObject* wall = exit.Get()) wall->SetActive(true);
    }
    ShowBar();
}

// Calls after the first do nothing. The boss's state is not touched, so after the hero's death a
// later trigger can start the fight again.
void BossManager::EndFight() {
    if (!inFight_) return;
    inFight_ = false;
    if (arena_.tfPointCamera) {
        if (CameraManager* camera = LevelCamera()) {
            camera->localLimitLeft = cameraLeft_;
            camera->localLimitRight = cameraRight_;
        }
    }
    for (const auto& exit : arena_.listObjExit) {
        if (engine::GameObject* wall = exit.Get()) wall->SetActive(false);
    }
    arena_ = {};
    if (aCMusicBoss) {
        if (GameLevelManager* level = GameLevelManager::instance.Get()) {
            sound::PlaySoundBG(level->aCBackGroundPlayGame);
        }
    }
    // A dying boss keeps its bar on screen; WaitDestroyGameObj hides it at the end.
    if (bossState != BossState::Die) {
        if (BossHealthBar* bar = BossHealthBar::instance.Get()) bar->HideBoss();
    }
}

void BossManager::ShowBar() {
    if (!inFight_) return;
    if (BossHealthBar* bar = BossHealthBar::instance.Get()) bar->ShowBoss(nameBoss, HitPoints(), hpStart_);
}

// Returns true only if the hit counted. hp is the subclass's own field and is lowered first,
// because ShowBar reads it back through HitPoints. With 20 left, a hit of 20 or more kills.
bool BossManager::TakeSilkHit(engine::GameObject* objDamage, float& hp, float damage) {
    if (objDamage == nullptr || objDamage->layer != layers::Player()) return false;
    if (PlayerManager::CheckBodyPartPlayerCollision(objDamage) != BodyParts::SpriderSilk) return false;
    // Keeps the reward from being paid twice, provided that BossDie sets the Die state, as
    // DieCommon does.
    if (bossState == BossState::Die) return false;
    hp -= damage;
    if (hp > 0) {
        LossHp();
        ShowBar();
    } else {
        BossDie();
        if (GameLevelManager* level = GameLevelManager::instance.Get()) level->AddPoint(pointReward);
    }
    return true;
}

// The state changes first, so from here on TakeSilkHit refuses further hits.
void BossManager::DieCommon(const SoundClipRef& aCDie) {
    ChangeBossState(BossState::Die);
    Object().layer = layers::NoCollisionPlayer();
    SetAnimBool("isDie", true);
    StartRoutine(WaitDestroyGameObj(5.0f));
    PlayBossSound(aCDie);
}

engine::Routine BossManager::WaitDestroyGameObj(float time) {
    float waited = 0;
    while (waited < time) {
        co_await engine::WaitFrame{};
        // Only frames of play count, so a pause during the death scene lengthens it by as much.
        if (GameManager::gameStatus == GameStatus::Playing) waited += engine::Runtime::Get().time.deltaTime;
    }
    SetAnimBool("isDie", false);
    if (BossHealthBar* bar = BossHealthBar::instance.Get()) bar->HideBoss();
    Object().SetActive(false);
}

// Casts 0.25 up from the head and 0.25 down from the feet; a null point skips its half. No delay
// between hits is kept here, so a hero who stays in reach is hit again on each call.
void BossManager::CheckHeadAndLeg(engine::GameObject* tfPointCheckHead, engine::GameObject* tfPointCheckLeg,
                                  float damageCollision) {
    const engine::Vec2 up = GetTransform().Up().XY();
    const float x = GetTransform().Position().x;
    const engine::Vec2 side = HeroX() > x ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
    if (tfPointCheckHead != nullptr) {
        for (const engine::RaycastHit& hit : engine::Physics2D::RaycastAll(
                 tfPointCheckHead->transform.Position().XY(), up, 0.25f, layers::MaskPlayer())) {
            if (IObjectDamage* hero = HeroDamage(hit.object)) {
                // A sideways part between -1 and 1 against an upward 1 throws the hero at most 45
                // degrees off vertical.
                const float r = engine::Runtime::Get().random.Range(-1.0f, 1.0f);
                hero->ObjectDamage(&Object(), damageCollision, {r, 1}, 200);
            }
        }
    }
    if (tfPointCheckLeg != nullptr) {
        for (const engine::RaycastHit& hit : engine::Physics2D::RaycastAll(
                 tfPointCheckLeg->transform.Position().XY(), up * -1.0f, 0.25f, layers::MaskPlayer())) {
            if (IObjectDamage* hero = HeroDamage(hit.object))
                hero->ObjectDamage(&Object(), 100000, side, 200);
        }
    }
}

// Pushes the hero away from the boss's centre; at exactly the same x the push goes left.
void BossManager::ContactHarm(const engine::Contact& contact, float damageCollision) {
    if (IObjectDamage* hero = HeroDamage(contact.otherObject)) {
        const float x = GetTransform().Position().x;
        const engine::Vec2 side = HeroX() > x ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
        hero->ObjectDamage(&Object(), damageCollision, side, 200);
    }
}

// The boss faces left when unturned, so forward is minus its right axis. LookRight(true) turns it
// 180 degrees about y, which makes forward point to +x.
engine::Vec2 BossManager::Forward() const {
    const engine::Vec2 right = GetTransform().Right().XY();
    return right * -1.0f;
}

engine::Vec2 BossManager::Position() const {
    return GetTransform().Position().XY();
}

// Without a hero this is the boss's own position, so distances computed from it are zero.
engine::Vec2 BossManager::PlayerPosition() const {
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* hero = pm != nullptr ? pm->PlayerTransform() : nullptr;
    return hero != nullptr ? hero->Position().XY() : Position();
}

// MoveTowards does not overshoot: from 1.95 to 2 with a step of 0.1 it lands on 2 itself, which is
// why an exact comparison can detect arrival. The height is kept as it is.
bool BossManager::WalkTowardsX(float x, float speed, float dt) {
    const engine::Vec2 at = Position();
    GetTransform().SetPosition({engine::mathf::MoveTowards(at.x, x, speed * dt), at.y, 0});
    if (Position().x != x) return false;
    SetAnimBool("isMove", false);
    return true;
}

void BossManager::LookRight(bool right) {
    GetTransform().SetLocalEulerAngles({0, right ? 180.0f : 0.0f, 0});
}

// Does nothing on a boss without an Animator, as does SetAnimFloat.
void BossManager::SetAnimBool(const char* name, bool value) {
    if (engine::Animator* a = animatorBoss_.Get()) a->SetBool(name, value);
}

void BossManager::SetAnimFloat(const char* name, float value) {
    if (engine::Animator* a = animatorBoss_.Get()) a->SetFloat(name, value);
}

void BossManager::PlayBossSound(const SoundClipRef& clip) {
    sound::PlaySFX(clip);
}

using BossState = BossManager::BossState;
SILKLINE_ENUM(BossState, Hide, Appear, Idle, Move, Jump, Attack, Effect, Disappear, Die)

SILKLINE_COMPONENT(BossManager) {
    SILKLINE_RUNTIME(bossState);
    SILKLINE_FIELD(pointReward);
    SILKLINE_FIELD(nameBoss);
    SILKLINE_FIELD(aCMusicBoss);
    SILKLINE_FIELD(objHurt);
    SILKLINE_FIELD(timeHurt);
    SILKLINE_METHOD(BossDisappear);
    SILKLINE_METHOD(BossAttack);
    SILKLINE_METHOD(LossHp);
    SILKLINE_METHOD(BossDie);
}

}  // namespace silkline
