#pragma once
// An engine system (physics, input, animation, drawing, sound) plugged into the frame loop.
// Systems run in the order they were added, at the phases of the frame that concern them.

namespace engine {

class Component;
class Runtime;

class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Attach(Runtime& runtime) { runtime_ = &runtime; }
    // 1. pending touch, mouse and key events become pointer events and go to the UI
    virtual void OnInput() {}
    // 2. after every component's OnPhysicsStep: step the world, write poses back, call back
    virtual void OnPhysicsStep(float /*step*/) {}
    // 5. animators advance by the frame time
    virtual void OnAnimate(float /*dt*/) {}
    // 7. visibility changes against the main camera's view
    virtual void OnVisibility() {}
    // 8. drawing (skipped headless)
    virtual void OnDraw() {}
    // after removals, at the very end of the frame
    virtual void OnEndFrame() {}

    // A component was switched on, or off (also on its way out). Systems that serve some kinds
    // of component keep their own list of them from these, rather than searching every frame.
    // When a system is added, it hears of every component that is on already.
    virtual void OnComponentActivated(Component& /*component*/) {}
    virtual void OnComponentDeactivated(Component& /*component*/) {}

protected:
    Runtime* runtime_ = nullptr;
};

}  // namespace engine
