/*
 * Maintains the object tree: a parent holds shared pointers to its children, which point back with
 * raw ones, and the scene pointer sits on the root, so activity, path and scene are found by
 * climbing the parents. Changes to the active flag, the components or the parent are stored first
 * and reported to the runtime last, and only for live objects that are not destroyed.
 */
#include "platform/object/GameObject.hpp"

#include <algorithm>
#include <atomic>

#include "platform/object/Runtime.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

namespace {
std::atomic<std::uint64_t> gNextInstanceId{0};
}

// Counting up before use makes the first id 1, so no object takes the 0 that an empty handle
// carries.
EngineObject::EngineObject() : instanceId_(++gNextInstanceId) {}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (live_ && !destroyed_) Runtime::Get().RefreshActive(*this);
}

bool GameObject::IsPersistent() const {
    if (!Runtime::Exists()) return false;
    const GameObject* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return root->scene_ == &Runtime::Get().PersistentScene();
}

Component* GameObject::AddComponentInstance(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    // Handles copy this weak pointer, so it must be set before anything makes a handle to the
    // component; one made earlier would stay empty.
    raw->self_ = component;
    raw->type_ = TypeRegistry::Instance().FindFor(*raw);
    components_.push_back(std::move(component));
    if (live_ && !destroyed_) Runtime::Get().RefreshActive(*raw);
    return raw;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& ch : children_) {
        // A destroyed child can still be in the list; passing over it lets a later child of the
        // same name be found.
        if (!ch->destroyed_ && ch->name == childName) return ch.get();
    }
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* at = this;
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
        auto slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        GameObject* root = nullptr;
        const GameObject* top = this;
        while (top->parent_ != nullptr) top = top->parent_;
        if (top->scene_ != nullptr) root = top->scene_->FindRoot(rootName);
        if (root == nullptr && top->name == rootName) root = const_cast<GameObject*>(top);  // NOLINT
        if (root == nullptr && Runtime::Exists())
            root = Runtime::Get().FindObject("/" + std::string(rootName));
        if (root == nullptr) return nullptr;
        if (slash == std::string_view::npos) return root;
        at = root;
        // For "/Level/Walker" the root name is "Level", and "Walker" is left for the walk below.
        path.remove_prefix(slash + 1);
    }
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts and "." stay in place, so "a//b" finds the same as "a/b", while ".." above
        // the root gives null.
        if (part == "..") {
            at = at->parent_;
        } else if (!part.empty() && part != ".") {
            at = at->FindChild(part);
        }
        if (at == nullptr) return nullptr;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(at);  // NOLINT: the look-up does not change the object
}

void GameObject::AttachChild(std::shared_ptr<GameObject> child) {
    child->parent_ = this;
    child->scene_ = nullptr;
    child->transform.Moved();
    children_.push_back(std::move(child));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so hanging an object under itself is refused too;
    // a loop would make climbs to the root endless.
    for (GameObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) {
            LogError("cannot hang " + Path() + " under its own child");
            return;
        }
    }
    // World values and the old scene are read while the old parents still apply; after the move
    // they would come from the new place.
    Vec3 worldPos = transform.Position();
    Quat worldRot = transform.Rotation();
    Vec3 worldScale = transform.LossyScale();
    Scene* oldScene = Root().scene_;

    std::shared_ptr<GameObject> self;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        if (it != siblings.end()) {
            self = std::move(*it);
            siblings.erase(it);
        }
    } else if (scene_ != nullptr) {
        self = scene_->RemoveRoot(this);
    }
    if (!self) self = std::static_pointer_cast<GameObject>(self_.lock());
    if (!self) return;

    if (parent != nullptr) {
        parent->AttachChild(std::move(self));
    } else if (oldScene != nullptr) {
        oldScene->AddRoot(std::move(self));
    } else if (Runtime::Exists()) {
        Runtime::Get().ActiveScene().AddRoot(std::move(self));
    }

    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
        Vec3 ps = parent != nullptr ? parent->transform.LossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0
        // it stays 6, avoiding a division by zero.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    if (live_ && !destroyed_) Runtime::Get().RefreshActive(*this);
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return *o;
}

std::string GameObject::Path() const {
    std::string p;
    // Climbing prepends each name: "/Walker" first, then "/Level/Walker".
    for (const GameObject* o = this; o != nullptr; o = o->parent_) p = "/" + o->name + p;
    return p;
}

Scene* GameObject::OwnerScene() const {
    const GameObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return o->scene_;
}

}  // namespace engine
