/*
 * Tracks which objects the main camera sees and tells their components when that changes.
 * OnVisibility builds the list anew from the active, drawn renderers whose bounds overlap the
 * view, stores it, and compares it with the previous one. Leave hooks run before enter hooks, and
 * IsInView reads the stored list between passes.
 */
#include "platform/Visibility.hpp"

#include <algorithm>

#include "platform/Camera.hpp"
#include "platform/Renderer.hpp"
#include "platform/Runtime.hpp"

namespace engine {

namespace {
template <class Hook>
void Tell(GameObject& o, Hook hook) {
    auto comps = o.Components();  // a hook may add or remove components
    // An earlier hook in this loop may have destroyed or disabled a later component of the copy,
    // so each is tested just before its turn.
    for (const auto& c : comps) {
        if (!c->IsDestroyed() && c->IsActiveAndEnabled()) hook(*c);
    }
}
bool Contains(const std::vector<Handle<GameObject>>& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const Handle<GameObject>& h) { return h.Get() == o; });
}
}  // namespace

bool VisibilitySystem::IsInView(const GameObject& object) const {
    return Contains(inView_, &object);
}

void VisibilitySystem::OnVisibility() {
    std::vector<Handle<GameObject>> now;
    // Without a main camera the new list stays empty, so whatever was in view now leaves it.
    if (Camera* cam = Camera::Main()) {
        WorldBox view = cam->ViewBox();
        for (Component* c : runtime_->AllComponents()) {
            if (c == nullptr || !c->IsActiveAndEnabled()) continue;
            auto* r = dynamic_cast<Renderer*>(c);
            if (r == nullptr || !r->IsDrawn()) continue;
            WorldBox box;
            if (!r->Bounds(box) || !box.Overlaps(view)) continue;
            // An object with several visible renderers is listed once, so its hooks run once per
            // change.
            if (!Contains(now, &r->Object())) now.emplace_back(&r->Object());
        }
    }
    // The new list is in place before any hook runs, so a hook that calls IsInView gets the new
    // answer.
    std::vector<Handle<GameObject>> before = std::move(inView_);
    inView_ = now;
    for (const auto& h : before) {
        GameObject* o = h.Get();
        // The null test must come first, as an object may be gone since the last pass. One that
        // was switched off drops out of the list without a leave hook.
        if (o == nullptr || Contains(now, o) || !o->ActiveInHierarchy()) continue;
        Tell(*o, [](Component& c) { HookAccess::LeaveView(c); });
    }
    for (const auto& h : now) {
        GameObject* o = h.Get();
        if (o == nullptr || Contains(before, o)) continue;
        Tell(*o, [](Component& c) { HookAccess::EnterView(c); });
    }
}

}  // namespace engine
