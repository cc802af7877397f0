// Timed routines: started by a component, resumed by the frame, stopped with their owner.
#include "platform/object/Runtime.hpp"

#include <algorithm>

namespace engine {

// ---------------------------------------------------------------- routines

RoutineId Runtime::StartRoutine(Component& owner, Routine routine) {
    // From here on the runtime owns the coroutine and has to destroy its handle. Ids count from 1,
    // so 0 means that nothing was started.
    auto h = routine.Release();
    if (!h) return 0;
    if (owner.creating_ && !owner.destroyed_) {
        // Not active yet: the routine takes its first step when the component is activated.
        RoutineId id = ++nextRoutineId_;
        RoutineEntry entry{id, Handle<Component>(&owner), h, time.frameCount, time.time};
        entry.awaitingActivation = true;
        routines_.push_back(entry);
        return id;
    }
    if (!owner.isActive_ || owner.destroyed_) {
        // A switched-off component cannot start routines, as in every common engine.
        h.destroy();
        return 0;
    }
    RoutineId id = ++nextRoutineId_;
    routines_.push_back(RoutineEntry{id, Handle<Component>(&owner), h, time.frameCount, time.time});
    // The first step runs before the id is returned, so a short routine may already be finished by
    // then.
    RunRoutineStep(routines_.size() - 1);
    return id;
}

void Runtime::StartAwaitingRoutines(const Component& owner) {
    // Collect ids and not references, because a step may start routines and make routines_
    // reallocate.
    std::vector<RoutineId> ids;
    for (auto& e : routines_) {
        if (e.awaitingActivation && !e.stopped && e.owner.Get() == &owner) ids.push_back(e.id);
    }
    for (RoutineId id : ids) {
        // An earlier first step may have stopped the later ones or switched the owner off.
        if (!owner.isActive_) return;
        auto it = std::find_if(routines_.begin(), routines_.end(),
                               [&](const RoutineEntry& e) { return e.id == id; });
        if (it == routines_.end() || it->stopped) continue;
        it->awaitingActivation = false;
        RunRoutineStep(static_cast<std::size_t>(it - routines_.begin()));
    }
}

void Runtime::RunRoutineStep(std::size_t index) {
    // Id and handle are copied out, since the entry may move in memory during resume. The running
    // flag makes a stop during the step only mark the entry: a coroutine must not be destroyed
    // while it executes, so that happens below.
    RoutineId id = routines_[index].id;
    auto h = routines_[index].handle;
    routines_[index].running = true;
    h.resume();
    // The step may have started other routines; find the entry again.
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [&](const RoutineEntry& e) { return e.id == id; });
    if (it == routines_.end()) return;
    it->running = false;
    if (it->stopped || h.done()) {
        h.destroy();
        it->handle = {};
        it->stopped = true;
        return;
    }
    auto& p = h.promise();
    it->suspendedFrame = time.frameCount;
    // A wait of 0.5 seconds begun at time 2.0 gives 2.5; other waits are due at once and held back
    // only by the frame check in ResumeRoutines.
    it->resumeAt = p.wait == Routine::WaitKind::Seconds ? time.time + p.seconds : time.time;
}

void Runtime::ResumeRoutines() {
    // The count is fixed up front, so routines started during this pass are not visited by it.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (e.stopped || e.running || !e.handle) continue;
        if (e.owner.IsEmpty()) {
            e.handle.destroy();
            e.handle = {};
            e.stopped = true;
            continue;
        }
        if (e.awaitingActivation) continue;
        // A routine that last ran in frame 7 goes on in frame 8 at the earliest, even if it was
        // started before this pass.
        if (time.frameCount <= e.suspendedFrame) continue;
        // The small slack keeps rounding in the summed time from delaying a due routine by a whole
        // frame.
        if (e.handle.promise().wait == Routine::WaitKind::Seconds && time.time + 1e-9 < e.resumeAt) continue;
        RunRoutineStep(i);
    }
}

void Runtime::StopRoutine(RoutineId id) {
    for (auto& e : routines_) {
        if (e.id != id || e.stopped) continue;
        // The entry stays in the list until CollectGarbage, which keeps the indices used by a
        // running pass valid.
        e.stopped = true;
        if (!e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void Runtime::StopRoutines(const Component& owner) {
    for (auto& e : routines_) {
        if (e.stopped || e.owner.Get() != &owner) continue;
        e.stopped = true;
        // A routine may stop its own owner; its entry is then only marked, and RunRoutineStep
        // destroys it after the step.
        if (!e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

std::size_t Runtime::RoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.stopped; }));
}

}  // namespace engine
