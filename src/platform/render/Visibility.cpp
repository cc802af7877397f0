#include "platform/render/Visibility.hpp"

#include <algorithm>

#include "platform/object/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Renderer.hpp"

namespace engine {

namespace {
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

template <class Hook>
void Tell(GameObject& o, Hook hook) {
    auto comps = o.Components();  // a hook may add or remove components
    for (const auto& c : comps) {
        if (!c->IsDestroyed() && c->IsActiveAndEnabled()) hook(*c);
    }
}
}  // namespace

void VisibilitySystem::OnComponentActivated(Component& component) {
    auto* r = dynamic_cast<Renderer*>(&component);
    if (r == nullptr || r->viewSlot_ != kNoSlot) return;
    // Creation order is kept: a renderer switched on again goes back to its place.
    for (auto it = renderers_.rbegin(); it != renderers_.rend(); ++it) {
        if (*it == nullptr) continue;
        if ((*it)->CreationIndex() > r->CreationIndex()) unsorted_ = true;
        break;
    }
    r->viewSlot_ = renderers_.size();
    renderers_.push_back(r);
}

void VisibilitySystem::OnComponentDeactivated(Component& component) {
    auto* r = dynamic_cast<Renderer*>(&component);
    if (r == nullptr || r->viewSlot_ == kNoSlot) return;
    if (r->viewSlot_ < renderers_.size() && renderers_[r->viewSlot_] == r) {
        renderers_[r->viewSlot_] = nullptr;
        holes_ = true;
    }
    r->viewSlot_ = kNoSlot;
}

const std::vector<Renderer*>& VisibilitySystem::Renderers() const {
    if (holes_) std::erase(renderers_, nullptr);
    if (unsorted_) {
        std::sort(renderers_.begin(), renderers_.end(), [](const Renderer* a, const Renderer* b) {
            return a->CreationIndex() < b->CreationIndex();
        });
    }
    if (holes_ || unsorted_) {
        for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->viewSlot_ = i;
    }
    holes_ = false;
    unsorted_ = false;
    return renderers_;
}

bool VisibilitySystem::IsInView(const GameObject& object) const {
    return object.viewPass_ == pass_;
}

void VisibilitySystem::OnVisibility() {
    ++pass_;
    before_.swap(inView_);
    inView_.clear();
    entering_.clear();
    if (Camera* cam = Camera::Main()) {
        const WorldBox view = cam->ViewBox();
        std::size_t next = 0;  // where the previous pass's list is read up to
        for (Renderer* r : Renderers()) {
            if (!r->IsActiveAndEnabled() || !r->IsDrawn()) continue;
            GameObject& o = r->Object();
            if (o.viewPass_ == pass_) continue;  // another renderer of it is in view already
            WorldBox box;
            if (!r->Bounds(box) || !box.Overlaps(view)) continue;
            // The mark tells whether the object was in view at the previous pass.
            const bool stays = o.viewPass_ == pass_ - 1;
            o.viewPass_ = pass_;
            if (!stays) {
                entering_.push_back(&o);
                inView_.emplace_back(&o);
                continue;
            }
            // Most of the view stays from pass to pass, in the same order: its handle is moved over
            // from the previous list (left empty there, which the leaving test passes over as it
            // would an object in view) rather than copied anew.
            // Looked for by the id each handle holds, which spares reading every handle's shared
            // count: o is alive, so the handle made from it is the one with its id (a handle moved
            // over already keeps its id, but lies before next).
            const std::uint64_t id = o.InstanceId();
            std::size_t at = next;
            while (at < before_.size() && before_[at].Id() != id) ++at;
            if (at < before_.size()) {
                inView_.push_back(std::move(before_[at]));
                next = at + 1;
            } else {
                inView_.emplace_back(&o);
            }
        }
    }
    // Everything is decided before the first hook runs: hooks may move, switch or remove objects.
    std::vector<Handle<GameObject>> entering;
    entering.reserve(entering_.size());
    for (GameObject* o : entering_) entering.emplace_back(o);
    for (const auto& h : before_) {
        GameObject* o = h.Get();
        if (o == nullptr || o->viewPass_ == pass_ || !o->ActiveInHierarchy()) continue;
        Tell(*o, [](Component& c) { HookAccess::LeaveView(c); });
    }
    for (const auto& h : entering) {
        if (GameObject* o = h.Get()) Tell(*o, [](Component& c) { HookAccess::EnterView(c); });
    }
    before_.clear();
}

}  // namespace engine
