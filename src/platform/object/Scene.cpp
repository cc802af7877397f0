/*
 * Keeps a scene's list of root objects and each object's link to its scene in step as objects join
 * or leave; lookup by name passes over destroyed roots.
 */
#include "platform/object/Scene.hpp"

#include <algorithm>

namespace engine {

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : roots_) {
        if (!r->IsDestroyed() && r->name == name) return r.get();
    }
    return nullptr;
}

void Scene::AddRoot(std::shared_ptr<GameObject> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    object->transform.Moved();
    roots_.push_back(std::move(object));
}

std::shared_ptr<GameObject> Scene::RemoveRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    // Moved out before the erase, so the object outlives its list entry and goes to the caller.
    auto keep = std::move(*it);
    roots_.erase(it);
    keep->scene_ = nullptr;
    return keep;
}

}  // namespace engine
