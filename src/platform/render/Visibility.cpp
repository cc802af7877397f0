#include "platform/render/Visibility.hpp"

#include <algorithm>
#include <unordered_set>

#include "platform/render/Camera.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/object/Runtime.hpp"

namespace engine {

namespace {
template <class Hook>
void Tell(GameObject& o, Hook hook) {
    auto comps = o.Components();  // a hook may add or remove components
    for (const auto& c : comps) {
        if (!c->IsDestroyed() && c->IsActiveAndEnabled()) hook(*c);
    }
}
std::unordered_set<std::uint64_t> Ids(const std::vector<Handle<GameObject>>& list) {
    std::unordered_set<std::uint64_t> ids;
    for (const auto& h : list) ids.insert(h.Id());
    return ids;
}
}  // namespace

bool VisibilitySystem::IsInView(const GameObject& object) const {
    return std::any_of(inView_.begin(), inView_.end(),
                       [&](const Handle<GameObject>& h) { return h.Get() == &object; });
}

void VisibilitySystem::OnVisibility() {
    std::vector<Handle<GameObject>> now;
    std::unordered_set<std::uint64_t> nowIds;
    if (Camera* cam = Camera::Main()) {
        WorldBox view = cam->ViewBox();
        for (Component* c : runtime_->AllComponents()) {
            if (c == nullptr || !c->IsActiveAndEnabled()) continue;
            auto* r = dynamic_cast<Renderer*>(c);
            if (r == nullptr || !r->IsDrawn()) continue;
            WorldBox box;
            if (!r->Bounds(box) || !box.Overlaps(view)) continue;
            if (nowIds.insert(r->Object().InstanceId()).second) now.emplace_back(&r->Object());
        }
    }
    std::vector<Handle<GameObject>> before = std::move(inView_);
    const std::unordered_set<std::uint64_t> beforeIds = Ids(before);
    inView_ = now;
    for (const auto& h : before) {
        GameObject* o = h.Get();
        if (o == nullptr || nowIds.contains(o->InstanceId()) || !o->ActiveInHierarchy()) continue;
        Tell(*o, [](Component& c) { HookAccess::LeaveView(c); });
    }
    for (const auto& h : now) {
        GameObject* o = h.Get();
        if (o == nullptr || beforeIds.contains(o->InstanceId())) continue;
        Tell(*o, [](Component& c) { HookAccess::EnterView(c); });
    }
}

}  // namespace engine
