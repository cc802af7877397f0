/*
 * Moves an enemy point by point along the children of a path object by setting its position each
 * physics step, and switches it off after the last point. Begin collects the points and chooses
 * between flying and waiting, so a zone's notification has to arrive before begin to hold the
 * flyer back. Hits reach it from the base as Wounded or Died, and after a death the physics step
 * runs the death timer instead of the flight. A reset rewinds the path if health is left.
 */
#include "enemies/EnemyFly.hpp"

#include <cmath>

#include "enemies/EnemyReport.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Guides.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void EnemyFly::OnCreate() {
    EnemyManager::OnCreate();
    enemyState = EnemyState::Idle;
    animator = Object().GetComponentInChildren<engine::Animator>(true);
}

void EnemyFly::OnBegin() {
    EnemyManager::OnBegin();
    // Kept so that ResetObject can heal the flyer to the health it began with.
    hpStart = Hp;
    listLocalPathMove.clear();
    if (const engine::GameObject* path = objFilePathMove.Get()) {
        for (const auto& child : path->Children()) listLocalPathMove.emplace_back(child.get());
    }
    indexListPathMove = 0;
    // This call both tests the path and loads the first target, so localTarget is valid whenever
    // the flight starts.
    if (!PointAt(0, localTarget)) {
        enemies::ReportLevelData(*this, "objFilePathMove",
                                 objFilePathMove.IsEmpty()
                                     ? "not set; the flyer has no path and stays where it is"
                                     : "has no points (its children); the flyer stays where it is");
        enemyState = EnemyState::Idle;
        return;
    }
    enemyState = isActiCheckPoint ? EnemyState::Idle : EnemyState::Move;
}

void EnemyFly::NotificationPointAcitivited() {
    isActiCheckPoint = true;
}

void EnemyFly::ObjectActivited() {
    // Without points localTarget is still (0, 0), and a flyer set to Move would head for the
    // world's origin and then switch itself off.
    if (enemyState == EnemyState::Died || listLocalPathMove.empty()) return;
    enemyState = EnemyState::Move;
}

// Reads the point's position at the time of the call, so a point that moved counts when the flyer
// turns to it. On false, out keeps its old value; Fly takes false as the end of the path.
bool EnemyFly::PointAt(std::int32_t index, engine::Vec2& out) const {
    if (index < 0 || index >= static_cast<std::int32_t>(listLocalPathMove.size())) return false;
    const engine::GameObject* p = listLocalPathMove[static_cast<std::size_t>(index)].Get();
    if (p == nullptr) return false;
    out = p->transform.Position().XY();
    return true;
}

void EnemyFly::OnPhysicsStep() {
    EnemyManager::OnPhysicsStep();
    if (!Playing()) return;
    // A dead flyer must not reach Fly, which would set its position and clear its velocity each
    // step and so stop its fall.
    if (enemyState == EnemyState::Died) {
        StepDeathTimer(timeDieCurrent);
        return;
    }
    if (enemyState == EnemyState::Move) Fly();
}

void EnemyFly::Fly() {
    engine::Vec3 p = GetTransform().Position();
    const engine::Vec2 d = localTarget - p.XY();
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float maxStep = speedMove * engine::Runtime::Get().time.fixedDeltaTime;
    // Within one step of the target the flyer lands exactly on it, as a full step would overshoot
    // and swing around the point. Otherwise it goes maxStep along the line: with speed 5, a step
    // of 0.02 and an offset of (3, 4), the length is 5, maxStep 0.1 and the move (0.06, 0.08). The
    // zero test guards the division.
    if (length <= maxStep || length == 0) {
        p.x = localTarget.x;
        p.y = localTarget.y;
    } else {
        p.x += d.x / length * maxStep;
        p.y += d.y / length * maxStep;
    }
    GetTransform().SetPosition(p);
    // The body follows the path, not what bumped into it.
    if (auto* body = Object().GetComponent<engine::RigidBody>()) body->velocity = {};
    // Exact comparison works because arrival copies the target's coordinates. What is left of that
    // step's distance is not carried over to the next point.
    if (p.x != localTarget.x || p.y != localTarget.y) return;
    ++indexListPathMove;
    // A point that no longer exists ends the flight just as the end of the list does.
    if (!PointAt(indexListPathMove, localTarget)) Object().SetActive(false);
}

void EnemyFly::OnContactEnter(const engine::Contact& contact) {
    if (enemyState == EnemyState::Died || contact.otherObject == nullptr ||
        !IsPlayerBody(contact.otherObject))
        return;
    // A flyer at x 5 touching a hero at x 4 gives dx 1 and pushes him left; at equal x he is
    // pushed right.
    const float dx = GetTransform().Position().x - contact.otherObject->transform.Position().x;
    DamagePlayer(*contact.otherObject, damageCollision, dx > 0 ? engine::Vec2{-1, 0} : engine::Vec2{1, 0},
                 forceCollision);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("isAttack");
}

void EnemyFly::ResetObject() {
    if (!(Hp > 0)) return;  // a killed flyer stays gone
    // The restart puts it back as the level had it, wounds healed.
    Hp = hpStart;
    Object().SetActive(true);
    // Index and target have to be rewound together, since Fly steers by the target and advances by
    // the index. Placed on point 0, the flyer covers a length of 0 in its first flying step and
    // turns to point 1.
    indexListPathMove = 0;
    if (!PointAt(0, localTarget)) return;
    enemyState = isActiCheckPoint ? EnemyState::Idle : EnemyState::Move;
    GetTransform().SetPosition({localTarget.x, localTarget.y, 0});
    if (auto* body = Object().GetComponent<engine::RigidBody>()) body->velocity = {};
}

// Three points give the segments 0-1 and 1-2. The list is filled at begin, so there is no line
// before that.
void EnemyFly::OnDrawGuides() {
    engine::Vec2 from{};
    engine::Vec2 to{};
    for (std::int32_t i = 0; PointAt(i + 1, to); ++i) {
        if (PointAt(i, from)) engine::guides::Line(from, to, {0, 1, 0, 1});
    }
}

void EnemyFly::Wounded() {
    sound::PlaySFX(soundDamage);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("isHurt");
}

void EnemyFly::Died() {
    // Gravity is needed because the body flies with gravity 0; made dynamic alone, it would hang
    // in the air.
    BeginDeath(DeathFall::Gravity, soundDie);
}

SILKLINE_COMPONENT(EnemyFly) {
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(forceCollision);
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(objFilePathMove);
    SILKLINE_FIELD(soundDamage);
    SILKLINE_FIELD(soundDie);
    SILKLINE_RUNTIME(isActiCheckPoint);
    SILKLINE_RUNTIME(listLocalPathMove);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(indexListPathMove);
    SILKLINE_RUNTIME(timeDieCurrent);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(NotificationPointAcitivited);
    SILKLINE_METHOD(ObjectActivited);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
