#pragma once
// Weak handles: every reference that outlives a call (a field, a list entry, a map key, an event
// subscription) is one of these. A handle reads empty once its target is destroyed, even while the
// engine still keeps the memory until the end of the frame.

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// Identity shared by scene objects and components.
class EngineObject {
public:
    EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject() = default;

    [[nodiscard]] std::uint64_t InstanceId() const { return instanceId_; }
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

protected:
    friend class Runtime;
    friend class GameObject;
    std::uint64_t instanceId_;
    bool destroyed_ = false;
    std::weak_ptr<EngineObject> self_;

    template <class T>
    friend class Handle;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}             // NOLINT: "none" converts freely
    Handle(T* target) { Reset(target); }  // NOLINT: a live object converts to a handle
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) {  // NOLINT
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        if (target == nullptr || target->IsDestroyed()) {
            ptr_.reset();
            raw_ = nullptr;
            id_ = 0;
            return;
        }
        ptr_ = static_cast<const EngineObject*>(target)->self_;
        raw_ = target;
        id_ = static_cast<const EngineObject*>(target)->InstanceId();
    }

    // The target, or nullptr once it is destroyed (or if it never was set).
    [[nodiscard]] T* Get() const {
        if (raw_ == nullptr || ptr_.expired()) return nullptr;
        if (static_cast<const EngineObject*>(raw_)->IsDestroyed()) return nullptr;
        return raw_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool IsEmpty() const { return Get() == nullptr; }

    // Identity of what the handle was set to, kept after the target dies so map keys stay stable.
    [[nodiscard]] std::uint64_t Id() const { return id_; }
    bool operator==(const Handle& o) const { return Get() == o.Get() && (Get() != nullptr || id_ == o.id_); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    std::weak_ptr<EngineObject> ptr_;
    T* raw_ = nullptr;
    std::uint64_t id_ = 0;
};

struct HandleHash {
    template <class T>
    std::size_t operator()(const Handle<T>& h) const {
        return std::hash<std::uint64_t>{}(h.Id());
    }
};

}  // namespace engine
