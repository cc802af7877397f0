#pragma once
// State a class keeps for itself rather than on an object (the one instance a class allows, events
// every instance shares, a status the whole game reads) outlives the runtime that filled it. Whoever
// keeps such state says here how to clear it, and every new runtime clears it all before its first
// object exists, so a run never starts with what an earlier run in the same process left behind.
// The engine only runs the resets; it does not know what they clear.
//
//   static inline const bool clearedWithRuntime_ =
//       engine::ClassState::OnRuntimeCreated([] { eventTap.Clear(); });

#include <functional>

namespace engine {

class ClassState final {
public:
    ClassState() = delete;

    // Adds a reset, run at every runtime's creation from then on. Returns true, so that a static
    // initialiser can register it before main.
    static bool OnRuntimeCreated(std::function<void()> reset);
    // Every reset, in the order they were added.
    static void ResetAll();
};

}  // namespace engine
