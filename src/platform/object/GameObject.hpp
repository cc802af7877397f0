#pragma once
// A scene object: name, active flags, layer, tag, transform, ordered components and children.
// The scene owns objects (parents own their children); everyone else holds Handle<GameObject>.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/Transform.hpp"

namespace engine {

class Scene;
class Runtime;

class GameObject final : public EngineObject {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{*this};

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Live objects belong to a running scene; templates and objects still being built are not.
    [[nodiscard]] bool IsLive() const { return live_; }
    [[nodiscard]] bool IsTemplate() const { return isTemplate_; }
    [[nodiscard]] bool IsPersistent() const;
    [[nodiscard]] bool CompareTag(std::string_view t) const { return tag == t; }

    // Components in their order on the object.
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponentInstance(std::move(c));
        return raw;
    }
    Component* AddComponentInstance(std::shared_ptr<Component> component);

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // The object first, then its descendants depth-first in child order; inactive objects are
    // skipped unless asked for.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // Hierarchy.
    [[nodiscard]] GameObject* Parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
    [[nodiscard]] GameObject* FindChild(std::string_view childName) const;
    // "a/b/c" relative to this object, ".." for the parent, a leading '/' from the scene root.
    [[nodiscard]] GameObject* FindPath(std::string_view path) const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Hangs a detached object under this one (building scenes and copies).
    void AttachChild(std::shared_ptr<GameObject> child);
    [[nodiscard]] GameObject& Root();
    // "/Level/Walker": the names from the scene root down.
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] Scene* OwnerScene() const;

    // Calls visit(object) for this object and then its descendants depth-first; stops early when
    // visit returns false.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !ActiveInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (const auto& ch : children_) {
            if (ch->IsDestroyed()) continue;
            if (!ch->VisitSubtree(includeInactive, visit)) return false;
        }
        return true;
    }

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;
    friend class VisibilitySystem;

    bool activeSelf_ = true;
    bool live_ = false;
    bool isTemplate_ = false;
    bool pendingDestroy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;      // roots only; children ask their root
    std::uint64_t viewPass_ = 0;  // the last visibility pass that saw the object in view
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::shared_ptr<GameObject>> children_;
};

}  // namespace engine
