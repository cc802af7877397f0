/*
 * Drops the pieces of a stair one by one on a timer, then hides them after a pause. OnBegin
 * records where the pieces stand, StartStairsFall lets the timer run, OnPhysicsStep empties
 * listStairs from the front and OffStair hides the pieces. listTFStairs and the two entry lists
 * share one index and keep their contents through a collapse, so ResetObject can rebuild the stair
 * and refill listStairs.
 */
#include "traps/TrapStairsFall.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapStairsFall::OnBegin() {
    BehaviourSample::OnBegin();
    isStart = false;
    timeCurrent = 0;
    listStairs.clear();
    listTFStairs.clear();
    listLocalEntry.clear();
    listRotationEntry.clear();
    for (engine::RigidBody* rb : Object().GetComponentsInChildren<engine::RigidBody>()) {
        // Kinematic bodies ignore gravity, which holds the pieces up until their turn.
        rb->SetBodyType(engine::BodyType::Kinematic);
        listStairs.emplace_back(rb);
        listTFStairs.emplace_back(&rb->Object());
        // This is the world position, while the rotation below is local; ResetObject must write
        // each back the same way.
        listLocalEntry.push_back(rb->Object().transform.Position());
        listRotationEntry.push_back(rb->Object().transform.LocalEulerAngles());
    }
    if (listStairs.empty())
        traps::ReportLevelData(*this, "has no pieces (a RigidBody on it or below it); nothing falls");
    if (timeStairFall < 0) traps::ReportLevelData(*this, "timeStairFall is below 0; the pieces fall at once");
}

void TrapStairsFall::StartStairsFall() {
    isStart = true;
}

void TrapStairsFall::OnPhysicsStep() {
    if (!traps::Playing() || !isStart) return;
    timeCurrent += traps::StepLength();
    // With timeStairFall 0.5 and three pieces, they drop at 0.5, 1 and 1.5 s; at 2 s the list is
    // empty, the sound plays once more and OffStair starts its wait.
    if (timeCurrent < timeStairFall) return;
    sound::PlaySFX(breakSound);
    if (!listStairs.empty()) {
        if (engine::RigidBody* rb = listStairs.front().Get()) rb->SetBodyType(engine::BodyType::Dynamic);
        listStairs.erase(listStairs.begin());
        timeCurrent = 0;
        return;
    }
    isStart = false;
    offStairRunning_ = true;
    offStair_ = StartRoutine(OffStair());
}

engine::Routine TrapStairsFall::OffStair() {
    co_await engine::WaitSeconds{kTimeOffStair};
    // Cleared once the wait is over, so a later reset does not try to stop a routine that is past
    // it.
    offStairRunning_ = false;
    for (const auto& piece : listTFStairs) {
        if (engine::GameObject* o = piece.Get()) o->SetActive(false);
    }
}

void TrapStairsFall::ResetObject() {
    // A restart during a collapse stops it, and a clearing that was still waiting is called off:
    // the stairs stand whole until the hero crosses the trigger again.
    isStart = false;
    timeCurrent = 0;
    if (offStairRunning_) {
        StopRoutine(offStair_);
        offStairRunning_ = false;
    }
    if (engine::BoxCollider* box = boxPointtCheck.Get()) box->SetEnabled(true);
    listStairs.clear();
    for (std::size_t i = 0; i < listTFStairs.size(); ++i) {
        engine::GameObject* o = listTFStairs[i].Get();
        // A piece that is gone is skipped while i still advances, so the others keep their own
        // entries.
        if (o == nullptr) continue;
        o->SetActive(true);
        auto* rb = o->GetComponent<engine::RigidBody>();
        if (rb != nullptr) {
            rb->SetBodyType(engine::BodyType::Kinematic);
            rb->velocity = {0, 0};
            rb->angularVelocity = 0;
            listStairs.emplace_back(rb);
        }
        o->transform.SetPosition(listLocalEntry[i]);
        o->transform.SetLocalEulerAngles(listRotationEntry[i]);
    }
}

SILKLINE_COMPONENT(TrapStairsFall) {
    SILKLINE_FIELD(timeStairFall);
    SILKLINE_FIELD(boxPointtCheck);
    SILKLINE_FIELD(breakSound);
    SILKLINE_RUNTIME(listStairs);
    SILKLINE_RUNTIME(timeCurrent);
    SILKLINE_RUNTIME(isStart);
    SILKLINE_RUNTIME(listTFStairs);
    SILKLINE_RUNTIME(listLocalEntry);
    SILKLINE_RUNTIME(listRotationEntry);
    SILKLINE_METHOD(StartStairsFall);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
