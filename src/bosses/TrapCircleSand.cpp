/*
 * Slides a sand trap along x towards its target and bursts it there. StartTrapCircleSand stores
 * the throw and sets isMove; the physics step then moves the trap until it arrives or kTimeMoveMax
 * runs out, and either way Burst stops it and raises the isAppear animation flag. Touching the
 * hero's body hurts him whether or not the trap is moving.
 */
#include "bosses/TrapCircleSand.hpp"

#include <cmath>

#include "core/IObjectDamage.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void TrapCircleSand::OnCreate() {
    BehaviourSample::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
}

void TrapCircleSand::StartTrapCircleSand(engine::Vec2 direction, engine::Vec2 target, float speed, float dmg,
                                         float force) {
    directionMove = direction;
    localTarget = target;
    speedMove = speed;
    damage = dmg;
    forceCollision = force;
    isMove = true;
    timeMoveCurrent = 0;
    // An exact test: only a direction whose x is precisely 1 selects the rightward animation, so
    // (0.7, 0.7) does not.
    if (engine::Animator* a = animator.Get()) a->SetBool("isMoveRight", direction.x == 1.0f);
}

void TrapCircleSand::Burst() {
    isMove = false;
    if (engine::Animator* a = animator.Get()) a->SetBool("isAppear", true);
}

void TrapCircleSand::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing || !isMove) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    const float step = speedMove * dt;
    const engine::Vec3 at = GetTransform().Position();
    const float left = localTarget.x - at.x;
    // Within one step of the target the trap snaps onto it; otherwise it could hop back and forth
    // across the spot. At speed 5 and a step time of 0.02 that reach is 0.1.
    if (std::fabs(left) <= step) {
        GetTransform().SetPosition({localTarget.x, at.y, at.z});
        Burst();
        return;
    }
    GetTransform().SetPosition({at.x + (left > 0 ? step : -step), at.y, at.z});
    timeMoveCurrent += dt;
    if (timeMoveCurrent > kTimeMoveMax) Burst();
}

void TrapCircleSand::OnContactEnter(const engine::Contact& contact) {
    engine::GameObject* other = contact.otherObject;
    if (other == nullptr || PlayerManager::CheckBodyPartPlayerCollision(other) != BodyParts::Character)
        return;
    IObjectDamage* hero = other->GetComponent<IObjectDamage>();
    if (hero == nullptr) return;
    // Pushes the hero away from the trap's centre: a trap at x 4 and a hero at x 3 give (-1, 0).
    // Equal positions push right.
    const engine::Vec2 side = GetTransform().Position().x > other->transform.Position().x
                                  ? engine::Vec2{-1, 0}
                                  : engine::Vec2{1, 0};
    hero->ObjectDamage(&Object(), damage, side, 200);
}

void TrapCircleSand::DestroyObj() {
    engine::Runtime::Get().Destroy(&Object());
}

SILKLINE_COMPONENT(TrapCircleSand) {
    SILKLINE_RUNTIME(damage);
    SILKLINE_RUNTIME(forceCollision);
    SILKLINE_RUNTIME(speedMove);
    SILKLINE_RUNTIME(directionMove);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(isMove);
    SILKLINE_RUNTIME(timeMoveCurrent);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(DestroyObj);
}

}  // namespace silkline
