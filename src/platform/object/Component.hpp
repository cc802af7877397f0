#pragma once
// The base of every component: the eighteen engine hooks, in their slot order, with empty bodies.
// The runtime decides when each is called (see docs/engine.md); derived components override what
// they need.

#include <string>
#include <string_view>

#include "platform/object/Handle.hpp"
#include "platform/object/Routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Contact;
class Runtime;
class TypeInfo;

class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& Object() const { return *owner_; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] bool HasObject() const { return owner_ != nullptr; }

    // A disabled component keeps its object but receives no hooks.
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy, enabled, created and not destroyed.
    [[nodiscard]] bool IsActiveAndEnabled() const { return isActive_; }
    [[nodiscard]] bool HasBegun() const { return begun_; }
    // Orders components by creation: a created component's place among all live ones.
    [[nodiscard]] std::size_t CreationIndex() const { return registryIndex_; }

    // The registered type name ("PlayerManager"), or the C++ name when the type is unregistered.
    [[nodiscard]] std::string_view TypeName() const;
    [[nodiscard]] const TypeInfo* Type() const;

    // Starts a timed routine owned by this component: its first step runs at once, and it stops
    // when the component is deactivated or destroyed. Started from OnCreate, it waits for the
    // activation that follows and takes its first step there.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnBegin() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnEnterView() {}
    virtual void OnLeaveView() {}
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactExit(const Contact& /*contact*/) {}
    virtual void OnOverlapEnter(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapExit(Collider& /*other*/) {}
    virtual void OnDrawGuides() {}
    virtual void OnDrawGuidesSelected() {}
    virtual void OnRemoved() {}

private:
    friend class Runtime;
    friend class GameObject;
    friend class HookAccess;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
    // Its place in the runtime's list of each per-frame hook it has a body for (-1: not listed).
    std::size_t hookIndex_[3] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                 static_cast<std::size_t>(-1)};
    bool enabled_ = true;
    bool created_ = false;
    bool creating_ = false;
    bool isActive_ = false;
    bool begun_ = false;
    bool beginQueued_ = false;
    bool removedCalled_ = false;
};

// Components that want the application's background and quit notifications implement this.
class IAppListener {
public:
    virtual ~IAppListener() = default;
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppQuit() {}
};

// Lets engine systems (physics, visibility, the debug overlay) call the protected hooks.
class HookAccess final {
public:
    static void EnterView(Component& c) { c.OnEnterView(); }
    static void LeaveView(Component& c) { c.OnLeaveView(); }
    static void ContactEnter(Component& c, const Contact& k) { c.OnContactEnter(k); }
    static void ContactStay(Component& c, const Contact& k) { c.OnContactStay(k); }
    static void ContactExit(Component& c, const Contact& k) { c.OnContactExit(k); }
    static void OverlapEnter(Component& c, Collider& o) { c.OnOverlapEnter(o); }
    static void OverlapStay(Component& c, Collider& o) { c.OnOverlapStay(o); }
    static void OverlapExit(Component& c, Collider& o) { c.OnOverlapExit(o); }
    static void DrawGuides(Component& c) { c.OnDrawGuides(); }
    static void DrawGuidesSelected(Component& c) { c.OnDrawGuidesSelected(); }
};

}  // namespace engine
