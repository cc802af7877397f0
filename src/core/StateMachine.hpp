#pragma once
// A small state machine for a component that owns it: ChangeState leaves the current state and
// enters the new one, even when it is the same state (its exit and enter both run again).

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/ReadOnly.hpp"
#include "platform/object/Handle.hpp"

namespace StateStuff {

template <class T>
class State {
public:
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    virtual void EnterState(T* owner) = 0;
    virtual void ExitState(T* owner) = 0;
    virtual void UpdateState(T* owner) = 0;

protected:
    State() = default;
};

template <class T>
class StateMachine final {
public:
    // The owner is a component; the machine lives inside it, and the handle keeps the rule that a
    // reference outliving a call is weak.
    StateMachine() = default;
    explicit StateMachine(T* owner) : Owner(owner) {}

    // The active state; states are long-lived objects of their own classes, never engine objects.
    silkline::ReadOnly<State<T>*, StateMachine> currentState;
    engine::Handle<T> Owner;

    // newState must not be empty: callers always pass a state object.
    void ChangeState(State<T>* newState) {
        if (newState == nullptr) return;
        if (State<T>* old = currentState.Get()) old->ExitState(Owner.Get());
        currentState = newState;
        newState->EnterState(Owner.Get());
    }

    void FuntionUpdate() {
        if (State<T>* s = currentState.Get()) s->UpdateState(Owner.Get());
    }
};

// The class name of a state without its namespace ("GameStatePlaying"), for reports.
template <class T>
std::string StateName(const State<T>& state) {
    int status = 0;
    const char* mangled = typeid(state).name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace StateStuff
