/*
 * Runs the silk thread as a small state machine on the tip object. ShootSpiderSilk starts the
 * outward flight (isDirection); a catch switches to holding (isLockPlayer), and with both flags
 * off the tip returns to the hand. The physics step advances whichever phase is current while
 * isAction is set. Time, return, the hero's death and the blow at the hand all finish through
 * EndSpiderSilk, which frees the hero, tells the boss and switches the object off until the next
 * shot.
 */
#include "bosses/SilkSpriderBossDodur.hpp"

#include "bosses/BossDodur.hpp"
#include "core/IObjectDamage.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {

// Gives null both when there is no player manager and when it has no transform, so callers need to
// test only one pointer.
engine::GameObject* HeroBody() {
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* tf = pm != nullptr ? pm->PlayerTransform() : nullptr;
    return tf != nullptr ? &tf->Object() : nullptr;
}

}  // namespace

void SilkSpriderBossDodur::OnCreate() {
    BehaviourSample::OnCreate();
    lineRenderer = Object().GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(2);
    // The hero's death ends a drag at once; the restart must find him free.
    PlayerManager::eventPlayerDie.Subscribe(this, [this] {
        // Without the test, a death with no thread out would still tell the boss that its silk
        // attack had stopped.
        if (isAction) EndSpiderSilk();
    });
}

void SilkSpriderBossDodur::OnBegin() {
    BehaviourSample::OnBegin();
    // A thread waits switched off until it is shot. One that was shot before this first call must
    // stay active, which is what launched_ records.
    if (!launched_) Object().SetActive(false);
}

void SilkSpriderBossDodur::OnRemoved() {
    // The handler captures this object, so it must not stay subscribed after the object is gone.
    PlayerManager::eventPlayerDie.UnsubscribeAll(this);
    if (isLockPlayer) GiveControlBack();
    BehaviourSample::OnRemoved();
}

engine::Vec2 SilkSpriderBossDodur::Hand() const {
    const engine::GameObject* hand = tfPointShoot.Get();
    // With no hand the tip's own position stands in: the line shrinks to nothing, and a returning
    // tip counts as arrived at once.
    return hand != nullptr ? hand->transform.Position().XY() : GetTransform().Position().XY();
}

void SilkSpriderBossDodur::UpdateLine() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (line == nullptr) return;
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    // A hand at (2, 1) and a tip at (5, 3) give (-3, -2) for point 0, while the tip is the origin.
    const engine::Vec2 local = Hand() - GetTransform().Position().XY();
    line->SetPosition(0, {local.x, local.y, 0});
    line->SetPosition(1, {0, 0, 0});
}

void SilkSpriderBossDodur::ShootSpiderSilk(float lenghMaxSilk, float speedMove, float damage, float force,
                                           engine::Vec2 localMoveTarget, engine::GameObject* pointShoot) {
    // Set before the object is activated, so that an OnBegin following from the activation does
    // not switch it off again.
    launched_ = true;
    Object().SetActive(true);
    // Must be stored before Hand() is called below, or the shot would start from the previous
    // hand.
    tfPointShoot = pointShoot;
    const engine::Vec2 hand = Hand();
    GetTransform().SetPosition({hand.x, hand.y, GetTransform().Position().z});
    UpdateLine();
    // Purely horizontal whatever the aim: it serves the ray at the hand and the push of the blow.
    // A target level with the hand in x counts as left.
    directionAttack = localMoveTarget.x > hand.x ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
    engine::Vec2 aim = localMoveTarget - hand;
    // A target at the hand itself: the thread goes straight ahead.
    if (aim.SqrLength() < 1e-8f) aim = directionAttack;
    // The target gives only the direction, and the tip flies the full length past it: from (0, 0)
    // towards (3, 4) with length 10, the end point is (6, 8).
    localTarget = hand + aim.Normalized() * lenghMaxSilk;
    damageSilkNear = damage;
    forceDamage = force;
    speedMoveSilk = speedMove;
    lenghtMaxSilk = lenghMaxSilk;
    isAction = true;
    isDirection = true;
    isLockPlayer = false;
    timeExisSilkCurrent = 0;
}

bool SilkSpriderBossDodur::HeroAtHand() const {
    const engine::Vec2 hand = Hand();
    for (const engine::RaycastHit& h :
         engine::Physics2D::RaycastAll(hand, directionAttack, 0.1f, layers::MaskPlayer())) {
        if (PlayerManager::CheckBodyPartPlayerCollision(h.object) == BodyParts::Character) return true;
    }
    for (engine::Collider* c : engine::Physics2D::OverlapCircleAll(hand, 0.02f, layers::MaskPlayer())) {
        if (PlayerManager::CheckBodyPartPlayerCollision(&c->Object()) == BodyParts::Character) return true;
    }
    return false;
}

void SilkSpriderBossDodur::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing || !isAction) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    UpdateLine();
    const engine::Vec2 tip = GetTransform().Position().XY();
    const float z = GetTransform().Position().z;

    if (isDirection) {
        const engine::Vec2 next = engine::Vec2::MoveTowards(tip, localTarget, speedMoveSilk * dt);
        GetTransform().SetPosition({next.x, next.y, z});
        // The exact comparison relies on MoveTowards landing on its target instead of passing it.
        if (next == localTarget) isDirection = false;
        objCheckPlayer = nullptr;
        for (engine::Collider* c :
             engine::Physics2D::OverlapCircleAll(next, limitCheckPlayer, layers::MaskPlayer())) {
            const BodyParts part = PlayerManager::CheckBodyPartPlayerCollision(&c->Object());
            // The hero's body wins over anything else in reach and ends the search. Failing that,
            // the first collider that is not a trigger is kept: a solid part followed by the body
            // yields the body.
            if (part == BodyParts::Character) {
                objCheckPlayer = c;
                break;
            }
            if (!c->trigger && objCheckPlayer.IsEmpty()) objCheckPlayer = c;
        }
        if (engine::Collider* caught = objCheckPlayer.Get()) {
            isDirection = false;
            isLockPlayer = true;
            if (PlayerManager::CheckBodyPartPlayerCollision(&caught->Object()) == BodyParts::Character) {
                PlayerManager* pm = PlayerManager::instance.Get();
                // A dead hero is left alone, so his state is not overwritten by the loss of
                // control.
                if (pm != nullptr && pm->playerState != PlayerState::Died) pm->PlayerLoseControl();
            }
        }
        UpdateLine();
        // Leaving here keeps the outward flight off the timer at the bottom, which counts only
        // holding and returning.
        return;
    }

    if (isLockPlayer) {
        engine::GameObject* heroBody = HeroBody();
        PlayerManager* pm = PlayerManager::instance.Get();
        // The state is tested on every step: once something else has moved the hero out of
        // LoseControl, the reel stops pulling him.
        if (heroBody != nullptr && pm != nullptr && pm->playerState == PlayerState::LoseControl) {
            const engine::Vec3 p = heroBody->transform.Position();
            // Only x is pulled: with the hero at 5, the hand at 2, speed 2 and a step of 0.02, he
            // moves to 4.96.
            heroBody->transform.SetPosition(
                {engine::mathf::MoveTowards(p.x, Hand().x, speedMoveSilk * dt), p.y, p.z});
            // The reel sets the pace along the ground; gravity keeps the fall.
            if (auto* body = heroBody->GetComponent<engine::RigidBody>())
                body->velocity = {0, body->velocity.y};
            const engine::Vec3 at = heroBody->transform.Position();
            GetTransform().SetPosition({at.x, at.y, z});
            UpdateLine();
            if (HeroAtHand()) {
                BossDodurAttackNear();
                // The blow has already ended the thread, so going on to the timer could end it a
                // second time.
                return;
            }
        } else if (engine::Collider* other = objCheckPlayer.Get()) {
            GetTransform().SetPosition(
                {other->Object().transform.Position().x, other->Object().transform.Position().y, z});
        }
    } else {
        // The hand is read afresh on each step, so the tip comes home to a weaver who has walked
        // on.
        const engine::Vec2 next = engine::Vec2::MoveTowards(tip, Hand(), speedMoveSilk * dt);
        GetTransform().SetPosition({next.x, next.y, z});
        UpdateLine();
        if (next == Hand()) {
            EndSpiderSilk();
            return;
        }
    }
    timeExisSilkCurrent += dt;
    if (timeExisSilkCurrent > timeExisSilk) EndSpiderSilk();
}

void SilkSpriderBossDodur::OnLateFrame() {
    // The hand walks with the weaver after the physics step; the drawn line follows it.
    if (isAction) UpdateLine();
}

void SilkSpriderBossDodur::GiveControlBack() {
    PlayerManager* pm = PlayerManager::instance.Get();
    // Only a hero still in LoseControl is released; any other state, such as Died, must not be
    // replaced by Idle.
    if (pm != nullptr && pm->playerState == PlayerState::LoseControl) {
        pm->PlayerEndLoseControl();
        pm->playerState = PlayerState::Idle;
    }
}

void SilkSpriderBossDodur::EndSpiderSilk() {
    // Has to come before the flags are cleared, since isLockPlayer is what tells that there is a
    // hero to free.
    if (isLockPlayer) GiveControlBack();
    isAction = false;
    isDirection = false;
    isLockPlayer = false;
    launched_ = false;
    if (BossDodur* boss = bossDodur.Get()) boss->StopAttackSilkDragDrop();
    Object().SetActive(false);
}

void SilkSpriderBossDodur::BossDodurAttackNear() {
    // The thread ends first, so the hero has his control back before the blow lands. Damage, force
    // and direction survive this call because ending the thread does not reset them.
    EndSpiderSilk();
    PlayerManager* pm = PlayerManager::instance.Get();
    if (pm == nullptr) return;
    pm->playerState = PlayerState::Idle;
    engine::GameObject* heroBody = HeroBody();
    auto* hero = heroBody != nullptr ? heroBody->GetComponent<IObjectDamage>() : nullptr;
    BossDodur* boss = bossDodur.Get();
    if (hero != nullptr)
        hero->ObjectDamage(boss != nullptr ? &boss->Object() : &Object(), damageSilkNear, directionAttack,
                           forceDamage);
}

void SilkSpriderBossDodur::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!bossDodur) problems.push_back({"bossDodur", "the thread needs the Dodur it belongs to"});
    if (Object().GetComponent<engine::LineRenderer>() == nullptr)
        problems.push_back({"", "the thread needs a LineRenderer on its object to be seen"});
    // Written as a negated comparison so that NaN is reported too, along with zero and negative
    // values.
    if (!(timeExisSilk > 0))
        problems.push_back(
            {"timeExisSilk", "a thread needs a time above 0, or it could hold the hero for good"});
    if (!(limitCheckPlayer > 0))
        problems.push_back({"limitCheckPlayer", "a tip needs a catch radius above 0"});
}

SILKLINE_COMPONENT(SilkSpriderBossDodur) {
    SILKLINE_FIELD(timeExisSilk);
    SILKLINE_FIELD(limitCheckPlayer);
    SILKLINE_FIELD(bossDodur);
    SILKLINE_RUNTIME(speedMoveSilk);
    SILKLINE_RUNTIME(lenghtMaxSilk);
    SILKLINE_RUNTIME(damageSilkNear);
    SILKLINE_RUNTIME(forceDamage);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(directionAttack);
    SILKLINE_RUNTIME(tfPointShoot);
    SILKLINE_RUNTIME(isAction);
    SILKLINE_RUNTIME(isDirection);
    SILKLINE_RUNTIME(isLockPlayer);
    SILKLINE_RUNTIME(timeExisSilkCurrent);
    SILKLINE_RUNTIME(objCheckPlayer);
    SILKLINE_RUNTIME(lineRenderer);
    SILKLINE_METHOD(EndSpiderSilk);
    SILKLINE_METHOD(BossDodurAttackNear);
}

}  // namespace silkline
