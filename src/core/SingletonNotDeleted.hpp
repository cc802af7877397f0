#pragma once
// The first component of class T created during the run keeps T::instance for good and its scene
// object survives every scene change; a later copy (every scene may carry one, so a level started
// on its own still has one) removes its whole object at once during its own creation.
//
// Derived classes call SingletonNotDeleted<T>::OnCreate() first and return at once when
// IsDuplicate() is true, so a copy does none of its own creation work.

#include "core/BehaviourSample.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/Runtime.hpp"

namespace silkline {

template <class T>
class SingletonNotDeleted : public BehaviourSample {
public:
    static inline engine::Handle<T> instance;

protected:
    void OnCreate() override {
        (void)slotClearedWithRuntime_;  // naming it here registers the reset for every T
        T* held = instance.Get();
        if (held != nullptr && held != static_cast<T*>(this)) {
            duplicate_ = true;
            engine::Runtime::Get().DestroyImmediate(&Object());
            return;
        }
        instance.Reset(static_cast<T*>(this));
        engine::Runtime::Get().MarkPersistent(&Object());
    }

    // True for a later copy that removed itself in OnCreate.
    [[nodiscard]] bool IsDuplicate() const { return duplicate_; }

private:
    // "For good" means for one run: a new runtime starts with the slot empty.
    static inline const bool slotClearedWithRuntime_ =
        engine::ClassState::OnRuntimeCreated([] { instance.Reset(); });

    bool duplicate_ = false;
};

}  // namespace silkline
