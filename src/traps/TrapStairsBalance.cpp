/*
 * Lets physics tilt the stair within kTiltMax and turns it back to level while isMove is set. The
 * contact callbacks clear isMove when the hero arrives and set it when he leaves; each physics
 * step first pins the position and tilt, then levels.
 */
#include "traps/TrapStairsBalance.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

namespace {

// The tilt as a signed angle in (-180, 180].
float Signed(float z) {
    // A reading of 350 becomes -10, so the limits and the levelling treat both sides alike.
    return z > 180 ? z - 360 : z;
}

}  // namespace

void TrapStairsBalance::OnCreate() {
    TrapManager::OnCreate();
    body_ = Object().GetComponent<engine::RigidBody>();
}

void TrapStairsBalance::OnBegin() {
    TrapManager::OnBegin();
    pivot_ = GetTransform().LocalPosition();
    isMove = false;
}

void TrapStairsBalance::OnPhysicsStep() {
    TrapManager::OnPhysicsStep();
    engine::Transform& tf = GetTransform();
    // The hero's weight turns the stair but must not carry it away.
    if (engine::RigidBody* rb = body_.Get()) {
        // This block stands before the play gate, so the stair stays pinned while play is stopped
        // too.
        if (tf.LocalPosition() != pivot_) tf.SetLocalPosition(pivot_);
        rb->velocity = {0, 0};
        const float tilt = Signed(tf.LocalEulerAngles().z);
        if (tilt > kTiltMax || tilt < -kTiltMax) {
            tf.SetLocalEulerAngles({0, 0, tilt > 0 ? kTiltMax : -kTiltMax});
            rb->angularVelocity = 0;
        }
    }
    if (!traps::Playing() || !isMove) return;
    // From 30 degrees at 20 per second and 0.02 s steps, 0.4 comes off each step, about 75 steps
    // in all. MoveTowards stops exactly on 0, which the test below relies on.
    const float angle =
        engine::mathf::MoveTowards(Signed(tf.LocalEulerAngles().z), 0, speedRotation * traps::StepLength());
    tf.SetLocalEulerAngles({0, 0, angle});
    if (engine::RigidBody* rb = body_.Get()) rb->angularVelocity = 0;
    if (angle == 0) isMove = false;
}

void TrapStairsBalance::OnCollisionBelowEnter(engine::GameObject* objCollision, float /*damage*/) {
    if (traps::IsPlayerLayer(objCollision)) isMove = false;
}

void TrapStairsBalance::OnCollisionBelowExit(engine::GameObject* objCollision, float /*damage*/) {
    if (traps::IsPlayerLayer(objCollision)) isMove = true;
}

SILKLINE_COMPONENT(TrapStairsBalance) {
    SILKLINE_FIELD(speedRotation);
    SILKLINE_RUNTIME(isMove);
}

}  // namespace silkline
