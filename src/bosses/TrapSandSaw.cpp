/*
 * Carries an object in a straight line to a target point, one physics step at a time, then leaves
 * the rest to its animation. StartTrapSandSaw arms the movement and switches the blade's collider
 * off; OnPhysicsStep ends the movement on arrival and raises the animator's isAppear flag.
 * DisAppear lowers that flag and DestroyGameObj removes the object. OnCreate has to run before the
 * launch, because the collider handle the launch uses is fetched there.
 */
#include "bosses/TrapSandSaw.hpp"

#include <cmath>

#include "core/IObjectDamage.hpp"
#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void TrapSandSaw::OnCreate() {
    BehaviourSample::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    boxCollider = Object().GetComponent<engine::BoxCollider>();
}

void TrapSandSaw::StartTrapSandSaw(engine::Vec2 direction, engine::Vec2 target, float speed, float dmg,
                                   float force) {
    directionMove = direction;
    localTarget = target;
    speedMove = speed;
    damage = dmg;
    forceCollision = force;
    isMove = true;
    // Under the sand it cuts nothing; the spring switches the blade on.
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
}

void TrapSandSaw::OnPhysicsStep() {
    // Outside play the saw stands still with isMove kept, so it glides on when play resumes.
    if (GameManager::gameStatus != GameStatus::Playing || !isMove) return;
    const float step = speedMove * engine::Runtime::Get().time.fixedDeltaTime;
    const engine::Vec3 at = GetTransform().Position();
    const engine::Vec2 toTarget = localTarget - at.XY();
    const float distance = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
    // The last step lands exactly on the target instead of overshooting it, and a distance of zero
    // never reaches the division below. At speed 2 with a step of 0.02 s, step is 0.04, so a saw
    // 0.03 away snaps into place.
    if (distance <= step) {
        GetTransform().SetPosition({localTarget.x, localTarget.y, at.z});
        isMove = false;
        if (engine::Animator* a = animator.Get()) a->SetBool("isAppear", true);
        return;
    }
    const engine::Vec2 next = at.XY() + toTarget * (step / distance);
    GetTransform().SetPosition({next.x, next.y, at.z});
}

void TrapSandSaw::OnOverlapEnter(engine::Collider& other) {
    if (PlayerManager::CheckBodyPartPlayerCollision(&other.Object()) != BodyParts::Character) return;
    if (IObjectDamage* hero = other.Object().GetComponent<IObjectDamage>())
        hero->ObjectDamage(&Object(), damage, {0, 1}, 300);
}

void TrapSandSaw::DisAppear() {
    if (engine::Animator* a = animator.Get()) a->SetBool("isAppear", false);
}

void TrapSandSaw::DestroyGameObj() {
    // Each stomp spawns its own saw, so a spent one is removed rather than left switched off.
    engine::Runtime::Get().Destroy(&Object());
}

SILKLINE_COMPONENT(TrapSandSaw) {
    SILKLINE_RUNTIME(damage);
    SILKLINE_RUNTIME(forceCollision);
    SILKLINE_RUNTIME(speedMove);
    SILKLINE_RUNTIME(directionMove);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(isMove);
    SILKLINE_RUNTIME(animator);
    SILKLINE_RUNTIME(boxCollider);
    SILKLINE_METHOD(DisAppear);
    SILKLINE_METHOD(DestroyGameObj);
}

}  // namespace silkline
