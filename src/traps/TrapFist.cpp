/*
 * Moves the fist between localEntry and localTarget with one coroutine per stroke. OnPhysicsStep
 * clears isStart before it starts Thrashing, so two strokes never overlap, and the routine sets
 * the flag again on arrival to let a later physics step launch the stroke back. OnBegin leaves
 * isStart false when no positive speed is possible, so the routine is never started.
 */
#include "traps/TrapFist.hpp"

#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

namespace {

// The curve's largest value: a fist whose curve never rises above 0 would hang for ever.
float PeakOf(const engine::AnimationCurve& curve) {
    float peak = 0;
    for (const auto& k : curve.Keys()) peak = k.value > peak ? k.value : peak;
    return peak;
}

}  // namespace

void TrapFist::OnBegin() {
    BehaviourSample::OnBegin();
    isStart = true;
    localEntry = GetTransform().LocalPosition();
    localTarget = localEntry + engine::Vec3{0, height, 0};
    isSoundPlay = false;
    if (height == 0) traps::ReportLevelData(*this, "height is 0; the fist does not move");
    if (speedCombo <= 0 || PeakOf(animation) <= 0) {
        traps::ReportLevelData(*this,
                               "speedCombo or the animation curve gives no speed; the fist does not move");
        isStart = false;
    }
}

void TrapFist::OnPhysicsStep() {
    if (!traps::Playing() || !isStart) return;
    isStart = false;
    StartRoutine(Thrashing());
}

engine::Routine TrapFist::Thrashing() {
    engine::Transform& tf = GetTransform();
    float t = 0;
    // The exact comparison works because every stroke ends by writing target itself: from
    // localEntry the fist goes to localTarget, from anywhere else it heads home.
    const engine::Vec3 target = tf.LocalPosition() == localEntry ? localTarget : localEntry;
    const engine::Vec2 goal{target.x, target.y};
    for (;;) {
        const engine::Vec3 p = tf.LocalPosition();
        const engine::Vec2 at{p.x, p.y};
        if (engine::Vec2::Distance(at, goal) < kArrival) break;
        t += traps::StepLength();
        // A curve that has fallen to 0 at its end would leave the fist stuck mid-stroke; past the
        // end it keeps the curve's peak speed instead.
        float v = animation.Evaluate(t);
        if (t > animation.EndTime() && v <= 0) v = PeakOf(animation);
        // The step is a distance per frame: a curve value of 2 with speedCombo 0.5 gives 2 * 0.5 /
        // 5 = 0.2 units.
        const engine::Vec2 next = engine::Vec2::MoveTowards(at, goal, v * speedCombo / 5);
        tf.SetLocalPosition({next.x, next.y, p.z});
        co_await engine::WaitFrame{};
    }
    isStart = true;
    // The loop ends up to kArrival short of the goal; this closes the gap, and the next stroke's
    // choice of direction depends on it.
    tf.SetLocalPosition(target);
    if (isSoundPlay && target == localEntry) sound::PlaySFX(hitSound);
}

void TrapFist::OnEnterView() {
    isSoundPlay = true;
}

void TrapFist::OnLeaveView() {
    isSoundPlay = false;
}

void TrapFist::OnContactEnter(const engine::Contact& contact) {
    engine::GameObject* hero = contact.otherObject;
    if (!traps::IsHeroBody(hero)) return;
    traps::Hurt(*hero, Object(), damage, traps::SidePushRightOnTie(Object(), *hero), forcePushOut);
}

SILKLINE_COMPONENT(TrapFist) {
    SILKLINE_FIELD(damage);
    SILKLINE_FIELD(forcePushOut);
    SILKLINE_FIELD(speedCombo);
    SILKLINE_FIELD(animation);
    SILKLINE_FIELD(height);
    SILKLINE_FIELD(hitSound);
    SILKLINE_RUNTIME(isStart);
    SILKLINE_RUNTIME(localEntry);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(isSoundPlay);
}

}  // namespace silkline
