/*
 * Runs one robot hand through its stabs as a small cycle driven by the physics step.
 * StartHandAttack stores the order and HandAttack aims and starts the wind-up; OnPhysicsStep then
 * counts the wind-up down, grows the arm, shrinks it again and calls HandAttack for the next stab.
 * SetArmLength keeps the picture and the tip in step with armLength_, and the tip's world position
 * is where hits are looked for. StopHandAttack ends the order and hands control back to the boss
 * by asking for Idle.
 */
#include "bosses/BossDe_VevederHandRobot.hpp"

#include <algorithm>
#include <cmath>

#include "bosses/BossDe_Veveder.hpp"
#include "core/IObjectDamage.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

namespace {

// The hand's own pieces and its owner's body do not stop a stab.
bool IsOwnPart(const engine::Transform& t, const engine::Transform& hand) {
    // The climb starts at t itself, so a collider on the hand's own object counts as well as one
    // on a child or grandchild.
    for (const engine::Transform* p = &t; p != nullptr; p = p->Parent()) {
        if (p == &hand) return true;
    }
    return false;
}

}  // namespace

void BossDe_VevederHandRobot::OnCreate() {
    BehaviourSample::OnCreate();
    if (sR.IsEmpty()) sR = Object().GetComponent<engine::SpriteRenderer>();
    // Only the width is kept. SetArmLength rewrites the whole size, so the width has to be read
    // before the first call.
    if (const engine::SpriteRenderer* sprite = sR.Get()) sRWidth_ = sprite->size.x;
}

void BossDe_VevederHandRobot::OnBegin() {
    BehaviourSample::OnBegin();
    ResetHandRobot();
    isAttack = false;
    Object().SetActive(false);
}

void BossDe_VevederHandRobot::SetArmLength(float length) {
    armLength_ = std::max(length, 0.0f);
    // A sprite on the hand's own object is resized but not moved, since moving it would shift the
    // base the arm grows from.
    if (engine::SpriteRenderer* sprite = sR.Get()) {
        sprite->size = {sRWidth_, armLength_};
        sprite->enabled = armLength_ > 0.01f;
        // The picture hangs from the base: its middle halfway along the arm.
        if (&sprite->Object() != &Object())
            sprite->Object().transform.SetLocalPosition({0, armLength_ / 2, 0});
    }
    // The tip lies on the local y axis, so the hand's rotation carries it to the aimed spot in the
    // world.
    if (engine::GameObject* tip = tfPointAttack.Get()) tip->transform.SetLocalPosition({0, armLength_, 0});
}

void BossDe_VevederHandRobot::ResetHandRobot() {
    numberAttackCurrent = 0;
    SetArmLength(0);
}

void BossDe_VevederHandRobot::StartHandAttack(engine::Vec2 start, engine::Vec2 target, float speed,
                                              float damageHand, std::int32_t number) {
    // The reset comes first so that neither the stab count nor the arm length of an earlier order
    // carries over.
    ResetHandRobot();
    isAttack = true;
    isDirectionMove = true;
    Object().SetActive(true);
    GetTransform().SetPosition({start.x, start.y, GetTransform().Position().z});
    damage = damageHand;
    numberAttack = number;
    // Start and target are stored once per order. Later stabs aim from these again, so they go for
    // where the hero was at launch, not where he is now.
    localStart = start;
    localTarget = target;
    speedMove = speed;
    HandAttack(start, target);
}

void BossDe_VevederHandRobot::HandAttack(engine::Vec2 start, engine::Vec2 target) {
    // Shifts the aim sideways by a whole number from -3 up to at most 2, drawn anew for each stab,
    // so repeated stabs at one stored target spread out.
    const int i = engine::Runtime::Get().random.Range(-3, 2);
    engine::Vec2 direction = engine::Vec2{target.x + static_cast<float>(i), target.y} - start;
    // A target right on the base gives no direction to normalise; the hand then points straight
    // up.
    if (direction.SqrLength() < 1e-8f) direction = {0, 1};
    direction = direction.Normalized();
    // The arm grows along local y while atan2 measures from the x axis, hence the 90 degrees taken
    // off. A target straight above gives 90 - 90 = 0, one to the right gives 0 - 90 = -90.
    const float angle = std::atan2(direction.y, direction.x) * engine::kRad2Deg - 90.0f;
    GetTransform().SetEulerAngles({0, 0, angle});
    timeWindUpCurrent = timeWindUp;
}

void BossDe_VevederHandRobot::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing || !isAttack) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    // Tested before the wind-up, so the aim taken after the last stab is never carried out. With
    // numberAttack 2 the count goes 0, 1, 2 and the next step stops the hand; with 0 it stops on
    // its first step.
    if (numberAttackCurrent >= numberAttack) {
        StopHandAttack();
        return;
    }
    if (timeWindUpCurrent > 0) {
        timeWindUpCurrent -= dt;
        return;
    }
    const engine::Vec2 base = GetTransform().Position().XY();
    if (isDirectionMove) {
        // Grows before looking for hits, so the circle is tested at the tip's new place.
        SetArmLength(armLength_ + dt * speedMove);
        const engine::GameObject* tip = tfPointAttack.Get();
        const engine::Vec2 at = tip != nullptr ? tip->transform.Position().XY() : base;
        engine::Collider* hit = nullptr;
        for (engine::Collider* c : engine::Physics2D::OverlapCircleAll(at, limitDamage)) {
            if (IsOwnPart(c->Object().transform, GetTransform())) continue;
            if (PlayerManager::CheckBodyPartPlayerCollision(&c->Object()) == BodyParts::Character) {
                hit = c;
                break;
            }
            // A floor is only remembered while the search goes on, so a hero touched in the same
            // step wins over it whatever the order of the colliders.
            if (hit == nullptr && c->Object().layer == layers::Floor()) hit = c;
        }
        colliderCollision = hit;
        if (hit != nullptr) {
            if (PlayerManager::CheckBodyPartPlayerCollision(&hit->Object()) == BodyParts::Character) {
                if (auto* hero = hit->Object().GetComponent<IObjectDamage>())
                    hero->ObjectDamage(&Object(), damage, {0, 0}, 0);
                // Turning back at once is what limits a stab to one hit: nothing is tested while
                // the arm draws back.
                isDirectionMove = false;
            } else if (armLength_ > 2) {
                // Without the minimum length, a base standing on or in a floor would turn the arm
                // back as soon as it started.
                isDirectionMove = false;
            }
        }
    } else {
        SetArmLength(armLength_ - dt * speedMove);
    }
    if (armLength_ > distanceMax) {
        isDirectionMove = false;
    } else if (armLength_ <= 0 && !isDirectionMove) {
        // A stab counts once the arm is fully back. The direction flag keeps an arm still at 0 on
        // its way out from being counted as finished.
        ++numberAttackCurrent;
        isDirectionMove = true;
        HandAttack(localStart, localTarget);
    }
}

void BossDe_VevederHandRobot::OnFrame() {
    // The wind-up glows and pulses the hand's tip so the stab is seen coming.
    engine::GameObject* tip = tfPointAttack.Get();
    if (tip == nullptr) return;
    auto* sprite = tip->GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    if (WindingUp() && timeWindUp > 0) {
        // Runs from 0 to 1 over the wind-up. Times 18 radians that makes nearly three pulses; at
        // full pulse the tip is 1.35 times its size and reddest, at none it is white and plain.
        const float k = 1 - timeWindUpCurrent / timeWindUp;
        const float pulse = 0.5f + 0.5f * std::sin(k * 18.0f);
        sprite->color = {1, 0.45f + 0.55f * (1 - pulse), 0.35f + 0.65f * (1 - pulse), 1};
        const float s = 1 + 0.35f * pulse;
        tip->transform.SetLocalScale({s, s, 1});
    } else {
        sprite->color = {1, 1, 1, 1};
        tip->transform.SetLocalScale({1, 1, 1});
    }
}

void BossDe_VevederHandRobot::StopHandAttack() {
    isAttack = false;
    timeWindUpCurrent = 0;
    Object().SetActive(false);
    if (BossDe_Veveder* boss = bossDe_Veveder.Get()) {
        // A hand put away because the boss died or hid must not bring it back to Idle, and a boss
        // already Idle needs no second request.
        const auto s = static_cast<BossManager::BossState>(boss->bossState);
        if (s != BossManager::BossState::Hide && s != BossManager::BossState::Idle &&
            s != BossManager::BossState::Die)
            boss->ChangeBossState(BossManager::BossState::Idle);
    }
}

void BossDe_VevederHandRobot::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!tfPointAttack)
        problems.push_back({"tfPointAttack", "a robot hand needs its tip (a child at the arm's end)"});
    // Written as a negated comparison so that a NaN is reported too.
    if (!(distanceMax > 0)) problems.push_back({"distanceMax", "a robot hand needs a reach above 0"});
    if (!(limitDamage > 0))
        problems.push_back({"limitDamage", "a robot hand's tip needs a hit radius above 0"});
    if (!(timeWindUp >= 0)) problems.push_back({"timeWindUp", "needs 0 or more seconds"});
}

SILKLINE_COMPONENT(BossDe_VevederHandRobot) {
    SILKLINE_FIELD(distanceMax);
    SILKLINE_FIELD(tfPointAttack);
    SILKLINE_FIELD(limitDamage);
    SILKLINE_FIELD(bossDe_Veveder);
    SILKLINE_FIELD(timeWindUp);
    SILKLINE_RUNTIME(damage);
    SILKLINE_RUNTIME(numberAttack);
    SILKLINE_RUNTIME(numberAttackCurrent);
    SILKLINE_RUNTIME(isAttack);
    SILKLINE_RUNTIME(isDirectionMove);
    SILKLINE_RUNTIME(speedMove);
    SILKLINE_RUNTIME(localStart);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(colliderCollision);
    SILKLINE_FIELD(sR);
    SILKLINE_RUNTIME(timeWindUpCurrent);
    SILKLINE_METHOD(StopHandAttack);
}

}  // namespace silkline
