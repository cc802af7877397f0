#pragma once
// How a state machine appears as a field: reports show its current state; data cannot set it.
// Included by the registration of a component that holds one.

#include "core/StateMachine.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

// Reports show which state is current; the machine itself is driven by the game only.
template <class T>
struct FieldTraits<StateStuff::StateMachine<T>> {
    static const char* Expected() { return "nothing (set by the game)"; }
    static Json Write(const StateStuff::StateMachine<T>& m, const WriteContext&) {
        Json o = Json::object();
        if (auto* s = m.currentState.Get())
            o["currentState"] = StateStuff::StateName(*s);
        else
            o["currentState"] = nullptr;
        return o;
    }
    static void Read(StateStuff::StateMachine<T>&, const Json&, ReadContext& ctx) {
        ctx.Fail("the state machine is set by the game, not by data");
    }
    // A copied owner points at the copy, not at the template it came from.
    static void Remap(StateStuff::StateMachine<T>& m, const RemapTable& t) {
        if (T* o = m.Owner.Get()) m.Owner.Reset(t.Map(o));
    }
};

}  // namespace engine
