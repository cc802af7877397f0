#pragma once
// One current component per concrete class T, reachable as T::instance. The component created
// last takes the slot; an earlier one keeps running. Removing the component the slot holds empties
// it; removing any other leaves it alone. The slot is a weak handle, so a component that died
// without its OnRemoved (or with a runtime that is gone) also reads empty.
//
// Derived classes that override OnCreate or OnRemoved call Singleton<T>::OnCreate() /
// Singleton<T>::OnRemoved() first; their registration inherits BehaviourSample's like any other.

#include "core/BehaviourSample.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

template <class T>
class Singleton : public BehaviourSample {
public:
    static inline engine::Handle<T> instance;

protected:
    void OnCreate() override {
        (void)slotClearedWithRuntime_;  // naming it here registers the reset for every T
        instance.Reset(static_cast<T*>(this));
    }
    void OnRemoved() override {
        if (instance.Get() == static_cast<T*>(this)) instance.Reset();
    }

private:
    // A new run starts with the slot empty.
    static inline const bool slotClearedWithRuntime_ =
        engine::ClassState::OnRuntimeCreated([] { instance.Reset(); });
};

}  // namespace silkline
