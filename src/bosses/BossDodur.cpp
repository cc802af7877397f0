/*
 * Drives a walking boss as a state machine around the point where it entered. From Idle, after a
 * random wait, BossAction picks a walk, a close blow, a shot or a thread by the hero's distance,
 * his height and a roll. The physics step runs the walk and the waiting, while animation events
 * land the blow, release the shot and return both to Idle; the thread attack returns through
 * StopAttackSilkDragDrop. localTarget is shared: it is the walk's goal in Move and the aim in
 * Attack. Once the state is Die, ChangeBossState refuses to leave it.
 */
#include "bosses/BossDodur.hpp"

#include <algorithm>
#include <cmath>

#include "bosses/BossRolls.hpp"
#include "bosses/BulletBossDodur.hpp"
#include "bosses/SilkSpriderBossDodur.hpp"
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

void BossDodur::OnCreate() {
    BossManager::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    rig = Object().GetComponent<engine::RigidBody>();
}

void BossDodur::OnBegin() {
    BossManager::OnBegin();
    ChangeBossState(BossState::Hide);
    Object().SetActive(false);
}

void BossDodur::ChangeBossState(BossState state) {
    // Asking for the current state does nothing, so callers may repeat a request. Die is final:
    // late events and timers cannot revive the Dodur.
    if (bossState == state || bossState == BossState::Die) return;
    BossManager::ChangeBossState(state);
}

engine::Vec2 BossDodur::ForwardDodur() const {
    // DirectionLook turns the object 180 degrees about y to face left, which flips its right axis
    // too, so this is the way it faces.
    return GetTransform().Right().XY();
}

void BossDodur::DrawWaitTime() {
    timeWaitAction = Uniform(limitTimeAction.x, limitTimeAction.y);
}

void BossDodur::BossAppear(engine::Vec2 localAppear) {
    // Kept off while it is moved and reset, then switched on at the new place.
    Object().SetActive(false);
    timeBossAppearCurrent = 0;
    timeWaitActionCurrent = 0;
    // The entry point anchors the fight: the walking range and the hero's detection range are both
    // measured from it.
    localEntry = localAppear;
    GetTransform().SetPosition({localAppear.x, localAppear.y, 0});
    localTarget.x = localAppear.x;
    if (engine::RigidBody* body = rig.Get()) {
        body->SetBodyType(engine::BodyType::Dynamic);
        // Drops the speed left from before, so it does not slide away from the entry point.
        body->velocity = {};
    }
    Object().SetActive(true);
    DrawWaitTime();
    // A dead Dodur is put back where it fell but stays down.
    if (bossState == BossState::Die) return;
    ChangeBossState(BossState::Appear);
    SetAnimBool("isAppear", true);
}

void BossDodur::EventAniamtionEndAppear() {
    if (bossState != BossState::Appear) return;
    ChangeBossState(BossState::Idle);
}

void BossDodur::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;

    if (bossState == BossState::Move) {
        const engine::GameObject* point = tfPointCheckForward.Get();
        // The ray is 0.1 shorter than the blow's own reach, so a hero who stops the walk is still
        // within reach if he barely moves. With a reach of 1.5 it looks 1.4 ahead. Without the
        // point nothing is found and the walk goes on.
        const engine::RaycastHit hit =
            point != nullptr ? engine::Physics2D::Raycast(point->transform.Position().XY(), ForwardDodur(),
                                                          std::max(distanceCheckDamageForward - 0.1f, 0.0f),
                                                          layers::MaskPlayer())
                             : engine::RaycastHit{};
        if (hit.collider != nullptr) {
            SetAnimBool("isMove", false);
            ChangeBossState(BossState::Attack);
            // BossAttackNear asks for Attack once more, which ChangeBossState ignores; the call is
            // needed for the turn and the animation.
            BossAttackNear(PlayerPosition());
        } else {
            if (WalkTowardsX(localTarget.x, speedMove, dt)) {
                // Idle comes first so that another walk chosen by BossAction is a real change of
                // state. The next decision is made at once, without the idle wait.
                ChangeBossState(BossState::Idle);
                BossAction();
            }
        }
    } else if (bossState == BossState::Idle) {
        timeWaitActionCurrent += dt;
        if (timeWaitActionCurrent > timeWaitAction) {
            timeWaitActionCurrent = 0;
            DrawWaitTime();
            BossAction();
        }
        const float x = Position().x;
        // The state is read again because BossAction may just have started something. A Dodur
        // outside its range walks back towards the entry: with the entry at 0, a limit of 5 and x
        // at 7, a draw of 3 is used as it is, and a draw of 6 is cut to 5 by BossMove.
        if (bossState == BossState::Idle && std::fabs(x - localEntry.x) > limitActionBoss) {
            BossMove({Uniform(x, localEntry.x), localEntry.y});
        }
    }

    if (bossState != BossState::Hide && bossState != BossState::Appear && bossState != BossState::Disappear &&
        bossState != BossState::Die) {
        timeBossAppearCurrent += dt;
        // It leaves only from Idle, so a walk or attack under way is not cut short. The clock
        // keeps running meanwhile and the test passes later.
        if (timeBossAppearCurrent > timeBossAppear && bossState == BossState::Idle) BossDisappear();
    }

    // Unlike the stage clock, this check also runs while the Dodur is arriving or leaving.
    if (bossState != BossState::Hide && bossState != BossState::Die) {
        CheckHeadAndLeg(tfPointCheckHead.Get(), tfPointCheckLeg.Get(), damageCollision);
    }
}

// Decides in a fixed order: a hero too far from the entry sends the Dodur home, then its own
// distance from the entry may send it back, and only then do the hero's distance and the roll
// count. It changes state itself, so callers must read bossState again afterwards.
void BossDodur::BossAction() {
    const engine::Vec2 own = Position();
    const engine::Vec2 player = PlayerPosition();
    const engine::Vec2 d = player - own;
    const float a = std::fabs(d.x);
    // Straight above or below counts as steep: no shot or thread can be aimed along the ground.
    const float q = a > 0 ? std::fabs(d.y) / a : 1e9f;
    // A random spot between the two; the walk uses only its x.
    const engine::Vec2 towards{Uniform(own.x, player.x), player.y};
    if (std::fabs(player.x - localEntry.x) >= limitDetectPlayer) {
        BossMove(localEntry);
        return;
    }
    // The limit itself counts as outside here, while the idle check in the physics step needs more
    // than the limit. With the entry at 0 and a limit of 5, a decision made at exactly 5 turns it
    // back.
    if (std::fabs(own.x - localEntry.x) >= limitActionBoss) {
        BossMove({Uniform(own.x, localEntry.x), localEntry.y});
        return;
    }
    const int r = engine::Runtime::Get().random.Range(0, 99);
    // Height over distance: a hero 4 across and 1 up gives 0.25 and is level, one 4 across and 3
    // up gives 0.75 and is not. When he is not level, the shot and the thread below both become
    // walks.
    const bool level = q < 0.5f;
    if (a <= 1) {
        if (r >= 50)
            BossAttackNear(player);
        else
            BossMove(towards);
    } else if (a <= 3) {
        // At middle range a roll under 30 walks, under 65 shoots, and the rest throws the thread.
        // For a level hero 2 away, 50 is a shot and 80 a thread.
        if (r < 30)
            BossMove(towards);
        else if (r < 65)
            level ? BossAttackBullet(player) : BossMove(towards);
        else
            level ? BossAtackSilkDragDrop(player) : BossMove(towards);
    } else {
        // Farther off, walking needs a roll under 20, so a 25 that would walk at middle range
        // shoots here if the hero is level.
        if (r < 20)
            BossMove(towards);
        else if (r < 60)
            level ? BossAttackBullet(player) : BossMove(towards);
        else
            level ? BossAtackSilkDragDrop(player) : BossMove(towards);
    }
}

void BossDodur::DirectionLook(engine::Vec2 target) {
    // A target at exactly its own x counts as left.
    GetTransform().SetLocalEulerAngles({0, target.x > Position().x ? 0.0f : 180.0f, 0});
}

void BossDodur::BossMove(engine::Vec2 target) {
    DirectionLook(target);
    // Keeps the goal within limitActionBoss of the entry whatever the caller asks: with the entry
    // at 10 and a limit of 4, a target of 17 becomes 14.
    const float x =
        Truncate3(std::clamp(target.x, localEntry.x - limitActionBoss, localEntry.x + limitActionBoss));
    localTarget = {x, target.y};
    ChangeBossState(BossState::Move);
    SetAnimBool("isMove", true);
}

void BossDodur::BossAttackNear(engine::Vec2 target) {
    DirectionLook(target);
    ChangeBossState(BossState::Attack);
    // The Attack parameter tells the animator which attack to play: 1 for the blow, 2 for the
    // shot, 3 for the thread, and 0 once it is over. Nothing is hurt yet; that waits for
    // EventAnimationAttackNearDamage.
    SetAnimFloat("Attack", 1);
}

void BossDodur::EventAnimationAttackNearDamage() {
    // An event that arrives after the attack was broken off, by death for instance, must not hurt
    // the hero.
    if (bossState != BossState::Attack) return;
    if (const engine::GameObject* point = tfPointCheckForward.Get()) {
        const float x = Position().x;
        // Takes every hit along the ray, so a part of the hero that does not count cannot hide the
        // one that does.
        for (const engine::RaycastHit& hit :
             engine::Physics2D::RaycastAll(point->transform.Position().XY(), ForwardDodur(),
                                           distanceCheckDamageForward, layers::MaskPlayer())) {
            if (PlayerManager::CheckBodyPartPlayerCollision(hit.object) != BodyParts::Character) continue;
            if (auto* hero = hit.object->GetComponent<IObjectDamage>()) {
                // Pushes the hero away from the Dodur: one standing to its right gets (1, 0).
                const engine::Vec2 side =
                    hit.object->transform.Position().x > x ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
                hero->ObjectDamage(&Object(), damageAttackNear, side, forcePushOutNear);
            }
        }
    }
    // Sounds whether or not the blow met the hero.
    PlayBossSound(aCAttackNear);
}

void BossDodur::EventAnimationEndAttackNear() {
    if (bossState != BossState::Attack) return;
    ChangeBossState(BossState::Idle);
    SetAnimFloat("Attack", 0);
}

void BossDodur::BossAttackBullet(engine::Vec2 target) {
    DirectionLook(target);
    // Remembers where the hero stood at the decision. The shot leaves later, on the animation
    // event, and still goes for this spot, so a hero who moves in between can dodge it.
    localTarget = target;
    ChangeBossState(BossState::Attack);
    SetAnimFloat("Attack", 2);
}

void BossDodur::EventAnimationAttackBullet() {
    if (bossState != BossState::Attack) return;
    const engine::GameObject* point = tfPointAttackBullet.Get();
    // Without its point the shot leaves from the Dodur's own position. The direction is taken from
    // that starting place, not from where the Dodur stood when it decided.
    const engine::Vec2 at = point != nullptr ? point->transform.Position().XY() : Position();
    BulletEnemyManager::Shoot(objBullet, at, (localTarget - at).Normalized(), localTarget, speedMoveBullet,
                              damageBullet, forcePushOutBullet);
    PlayBossSound(aCAttackBullet);
}

void BossDodur::EventAnimationEndAttackBullet() {
    if (bossState != BossState::Attack) return;
    ChangeBossState(BossState::Idle);
    SetAnimFloat("Attack", 0);
}

void BossDodur::BossAtackSilkDragDrop(engine::Vec2 target) {
    DirectionLook(target);
    localTarget = target;
    // Attack is set before the thread is shot, so that an end reported through
    // StopAttackSilkDragDrop finds a state to leave.
    ChangeBossState(BossState::Attack);
    SetAnimFloat("Attack", 3);
    if (SilkSpriderBossDodur* silk = silkSpriderBossDodur.Get()) {
        silk->ShootSpiderSilk(lengthMaxSilk, speedMoveSilkDragDrop, damageAttackNearSilkDrop,
                              forcePlayerUndergodDamageNearSilk, localTarget, tfPointHandSilkDragDrop.Get());
    } else {
        // Without its thread the throw has nothing to wait for.
        StopAttackSilkDragDrop();
        return;
    }
    PlayBossSound(aCAttackSilkSpider);
}

void BossDodur::StopAttackSilkDragDrop() {
    ChangeBossState(BossState::Idle);
    // ChangeBossState has already refused to leave Die; this keeps the animation of a dead Dodur
    // untouched as well.
    if (bossState != BossState::Die) SetAnimFloat("Attack", 0);
}

void BossDodur::BossDisappear() {
    SetAnimBool("isAppear", false);
    // The object stays active through the leaving animation; EventAnimationEndDispapear hides it
    // and switches it off.
    ChangeBossState(BossState::Disappear);
}

void BossDodur::EventAnimationEndDispapear() {
    // A Dodur killed while leaving stays visible where it fell.
    if (bossState == BossState::Die) return;
    ChangeBossState(BossState::Hide);
    Object().SetActive(false);
}

void BossDodur::ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 /*directionAttack*/,
                             float /*forceAction*/) {
    // The direction and force of the hit are dropped here; only its source, the hit points and the
    // damage are passed on.
    TakeSilkHit(objDamage, hP, damage);
}

void BossDodur::LossHp() {
    ShowHurt();
    PlayBossSound(aCUndergoDamage);
}

void BossDodur::BossDie() {
    DieCommon(aCDie);
    // A dead weaver's hand goes slack: a hero it was reeling in is let go at once.
    if (SilkSpriderBossDodur* silk = silkSpriderBossDodur.Get(); silk != nullptr && silk->isLockPlayer) {
        silk->EndSpiderSilk();
    }
}

void BossDodur::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!objBullet) problems.push_back({"objBullet", "the Dodur needs its bullet template"});
    // Looked at only when a template is set, so an empty field is reported once and not twice.
    if (objBullet && objBullet.Get()->GetComponent<BulletBossDodur>() == nullptr)
        problems.push_back({"objBullet", "the template carries no BulletBossDodur"});
    if (!tfPointAttackBullet)
        problems.push_back({"tfPointAttackBullet", "the Dodur needs the point its shots leave from"});
    if (!tfPointCheckForward)
        problems.push_back({"tfPointCheckForward", "the Dodur needs the point its blow reaches from"});
    if (!tfPointHandSilkDragDrop)
        problems.push_back({"tfPointHandSilkDragDrop", "the Dodur needs the hand its thread leaves from"});
    if (!silkSpriderBossDodur)
        problems.push_back(
            {"silkSpriderBossDodur", "the Dodur needs its thread (a SilkSpriderBossDodur object)"});
    if (!tfPointCheckHead) problems.push_back({"tfPointCheckHead", "the Dodur needs the top of its head"});
    if (!tfPointCheckLeg) problems.push_back({"tfPointCheckLeg", "the Dodur needs the soles of its feet"});
    // Equal ends are allowed and give a fixed wait. The negated comparisons also report a NaN.
    if (!(limitTimeAction.x >= 0) || !(limitTimeAction.y >= limitTimeAction.x))
        problems.push_back({"limitTimeAction", "needs 0 <= x <= y (seconds between decisions)"});
    if (!(lengthMaxSilk > 0))
        problems.push_back(
            {"lengthMaxSilk", "a thread of no length catches nothing; needs a length above 0"});
    if (!(speedMoveSilkDragDrop > 0))
        problems.push_back(
            {"speedMoveSilkDragDrop", "a thread that does not move never ends; needs a speed above 0"});
    if (!(limitActionBoss >= 0)) problems.push_back({"limitActionBoss", "needs a range of 0 or more"});
    if (!(timeBossAppear > 0))
        problems.push_back({"timeBossAppear", "a Dodur that is never on stage cannot be fought"});
    if (!(hP > 0)) problems.push_back({"hP", "a Dodur needs hit points above 0"});
}

// The animator and the body are listed as runtime values because OnCreate finds them on the
// Dodur's own object; the points, the thread and the bullet template are fields, and CheckLoaded
// reports those left empty.
SILKLINE_COMPONENT(BossDodur) {
    SILKLINE_FIELD(hP);
    SILKLINE_FIELD(timeBossAppear);
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(limitActionBoss);
    SILKLINE_FIELD(limitDetectPlayer);
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(limitTimeAction);
    SILKLINE_FIELD(damageAttackNear);
    SILKLINE_FIELD(distanceCheckDamageForward);
    SILKLINE_FIELD(forcePushOutNear);
    SILKLINE_FIELD(tfPointCheckForward);
    SILKLINE_FIELD(speedMoveBullet);
    SILKLINE_FIELD(damageBullet);
    SILKLINE_FIELD(forcePushOutBullet);
    SILKLINE_FIELD(objBullet);
    SILKLINE_FIELD(tfPointAttackBullet);
    SILKLINE_FIELD(speedMoveSilkDragDrop);
    SILKLINE_FIELD(lengthMaxSilk);
    SILKLINE_FIELD(damageAttackNearSilkDrop);
    SILKLINE_FIELD(forcePlayerUndergodDamageNearSilk);
    SILKLINE_FIELD(silkSpriderBossDodur);
    SILKLINE_FIELD(tfPointHandSilkDragDrop);
    SILKLINE_FIELD(tfPointCheckHead);
    SILKLINE_FIELD(tfPointCheckLeg);
    SILKLINE_FIELD(aCAttackBullet);
    SILKLINE_FIELD(aCAttackNear);
    SILKLINE_FIELD(aCAttackSilkSpider);
    SILKLINE_FIELD(aCUndergoDamage);
    SILKLINE_FIELD(aCDie);
    SILKLINE_RUNTIME(timeWaitAction);
    SILKLINE_RUNTIME(timeWaitActionCurrent);
    SILKLINE_RUNTIME(localEntry);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(timeBossAppearCurrent);
    SILKLINE_RUNTIME(animator);
    SILKLINE_RUNTIME(rig);
    SILKLINE_METHOD(BossAction);
    SILKLINE_METHOD(BossDisappear);
    SILKLINE_METHOD(StopAttackSilkDragDrop);
    SILKLINE_METHOD(EventAniamtionEndAppear);
    SILKLINE_METHOD(EventAnimationEndDispapear);
    SILKLINE_METHOD(EventAnimationAttackNearDamage);
    SILKLINE_METHOD(EventAnimationEndAttackNear);
    SILKLINE_METHOD(EventAnimationAttackBullet);
    SILKLINE_METHOD(EventAnimationEndAttackBullet);
}

}  // namespace silkline
