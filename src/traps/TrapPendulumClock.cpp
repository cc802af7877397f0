/*
 * Swings an object about its own origin by adding a fixed angle to its local z rotation each
 * physics step and flipping isMoveRight once the angle passes the amplitude. OnBegin makes the
 * amplitude positive and reports level data that cannot work; OnOverlapEnter strikes the hero's
 * body.
 */
#include "traps/TrapPendulumClock.hpp"

#include <cmath>

#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapPendulumClock::OnBegin() {
    TrapManager::OnBegin();
    // The tests in OnPhysicsStep need a positive amplitude: with -60, z > angleRotation would hold
    // for every angle.
    angleRotation = std::fabs(angleRotation);
    if (speedRotation == 0) traps::ReportLevelData(*this, "speedRotation is 0; the pendulum hangs still");
    // The weight is the collider, offset from the pivot (the object's origin) by the length.
    engine::Vec2 weight{};
    bool found = false;
    if (const auto* circle = Object().GetComponent<engine::CircleCollider>()) {
        weight = circle->offset;
        found = true;
    } else if (const auto* box = Object().GetComponent<engine::BoxCollider>()) {
        weight = box->offset;
        found = true;
    }
    if (!found) {
        traps::ReportLevelData(*this, "has no collider on its object; the weight strikes no one");
    } else if (weight.SqrLength() == 0) {
        traps::ReportLevelData(*this, "its collider sits on the pivot (offset 0): a pendulum of no length");
    }
}

void TrapPendulumClock::OnPhysicsStep() {
    if (!traps::Playing()) return;
    engine::Transform& tf = GetTransform();
    const engine::Vec3 e = tf.LocalEulerAngles();
    const float step = speedRotation * traps::StepLength();
    // The angle reads back in [0, 360): a swing past the bottom to the left reads near 360.
    tf.SetLocalEulerAngles({e.x, e.y, e.z + (isMoveRight ? step : -step)});
    const float z = tf.LocalEulerAngles().z;
    if (isMoveRight) {
        // The bound of 180 keeps the left half out: with amplitude 60, a swing coming from 300
        // must run through 0 and turn only past 60. From 0 at 1.8 degrees a step it turns at 61.2.
        if (z <= 180 && z > angleRotation) isMoveRight = false;
    } else {
        if (z > 180 && z < 360 - angleRotation) isMoveRight = true;
    }
}

void TrapPendulumClock::OnOverlapEnter(engine::Collider& other) {
    engine::GameObject& hero = other.Object();
    if (!traps::IsHeroBody(&hero)) return;
    traps::Hurt(hero, Object(), damage, {0, -1}, kForceStrike);
}

SILKLINE_COMPONENT(TrapPendulumClock) {
    SILKLINE_FIELD(damage);
    SILKLINE_FIELD(speedRotation);
    SILKLINE_FIELD(angleRotation);
    SILKLINE_FIELD(isMoveRight);
}

}  // namespace silkline
