// Objects: creating, copying, bringing to life, switching on and off, and removing them.
#include "platform/object/Runtime.hpp"

#include <algorithm>
#include <cassert>

#include "platform/scene/Registry.hpp"

namespace engine {

// ---------------------------------------------------------------- objects

std::shared_ptr<GameObject> Runtime::NewDetachedObject(std::string name) {
    auto o = std::make_shared<GameObject>(std::move(name));
    // The object can only be handed its own shared pointer once make_shared has returned, so the
    // constructor cannot set this.
    o->self_ = o;
    return o;
}

// Attaches an empty object, so outside a batch setting live_ is enough: a component added later
// goes through RefreshActive and gets its OnCreate then. Inside a batch live_ stays unset, which
// makes RefreshActive return early until EndBatch.
GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    auto o = NewDetachedObject(std::move(name));
    GameObject* raw = o.get();
    if (parent != nullptr) {
        parent->AttachChild(std::move(o));
    } else {
        active_->AddRoot(std::move(o));
    }
    bool parentLive = parent == nullptr || parent->live_;
    if (!parentLive) return raw;  // comes to life with its parent
    if (batchDepth_ > 0) {
        // Only the top of a new tree is listed. A child made under it finds its parent not live
        // and returned above; EndBatch reaches it through the subtree walk.
        batchRoots_.emplace_back(raw);
    } else {
        raw->live_ = true;
    }
    return raw;
}

GameObject* Runtime::CreateTemplate(std::string name) {
    auto o = NewDetachedObject(std::move(name));
    // live_ is not set on this path, so RefreshActive keeps returning early for the components of
    // a template.
    o->isTemplate_ = true;
    GameObject* raw = o.get();
    templates_->AddRoot(std::move(o));
    return raw;
}

void Runtime::BeginBatch() {
    ++batchDepth_;
}

void Runtime::EndBatch() {
    assert(batchDepth_ > 0);
    // Batches nest: with two open, the inner end takes the depth from 2 to 1 and returns, and the
    // outer one does the work.
    if (--batchDepth_ > 0) return;
    // Take the list away first: an OnCreate run below may open a batch of its own, which must fill
    // a fresh list and not the one being walked.
    auto roots = std::move(batchRoots_);
    batchRoots_.clear();
    // Mark every root's tree before any hook runs, so an OnCreate in the first root can already
    // switch on objects in the last one.
    for (auto& h : roots) {
        if (GameObject* o = h.Get()) {
            o->VisitSubtree(true, [](const GameObject& g) {
                const_cast<GameObject&>(g).live_ = true;  // NOLINT
                return true;
            });
        }
    }
    for (auto& h : roots) {
        if (GameObject* o = h.Get()) MakeLive(*o);
    }
}

// Works from handles taken in advance, because an OnCreate or OnActivate may add or remove objects
// and components while the tree is being walked. A component that such a hook has already
// activated is passed over by RefreshActive, as its state already matches.
void Runtime::MakeLive(GameObject& root) {
    // Mark the whole tree first so an OnCreate may switch on any object of it.
    std::vector<Handle<GameObject>> order;
    root.VisitSubtree(true, [&](const GameObject& g) {
        auto& o = const_cast<GameObject&>(g);  // NOLINT
        o.live_ = true;
        order.emplace_back(&o);
        return true;
    });
    for (auto& h : order) {
        GameObject* o = h.Get();
        if (o == nullptr) continue;
        std::vector<Handle<Component>> comps;
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& ch : comps) {
            if (Component* c = ch.Get()) RefreshActive(*c);
        }
    }
}

void Runtime::Introduce(System& system) {
    // Go by index, since a system's reaction may create components and make the vector reallocate.
    // Components that are off now are reported by RefreshActive when they are switched on.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]; c != nullptr && c->isActive_) system.OnComponentActivated(*c);
    }
}

void Runtime::OnComponentAdded(Component& c) {
    RefreshActive(c);
}

// Switching one object changes ActiveInHierarchy for everything below it, so the whole subtree is
// checked again. Components whose state comes out the same are left alone.
void Runtime::RefreshActive(GameObject& object) {
    if (!object.live_ || object.destroyed_) return;
    std::vector<Handle<GameObject>> order;
    object.VisitSubtree(true, [&](const GameObject& g) {
        order.emplace_back(const_cast<GameObject*>(&g));  // NOLINT
        return true;
    });
    for (auto& h : order) {
        GameObject* o = h.Get();
        if (o == nullptr || !o->live_) continue;
        std::vector<Handle<Component>> comps;
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& ch : comps) {
            if (Component* c = ch.Get()) RefreshActive(*c);
        }
    }
}

// Moves a component to the state its enabled flag and its object's hierarchy ask for, doing
// nothing if it is there already. OnCreate waits for the first time it should be on and runs once;
// OnActivate runs at each switch on. A component switched on, off and on again gets one OnCreate,
// two OnActivate and a single OnBegin.
void Runtime::RefreshActive(Component& c) {
    if (c.destroyed_ || c.owner_ == nullptr || !c.owner_->live_) return;
    bool want = c.enabled_ && c.owner_->ActiveInHierarchy();
    if (want == c.isActive_) return;
    if (!want) {
        Deactivate(c);
        return;
    }
    if (!c.created_) {
        // Set before the hook, so a refresh caused from inside OnCreate does not run it a second
        // time.
        c.created_ = true;
        // Taking the slot before OnCreate keeps creation order: a component made by that hook
        // lands behind this one. The index lets removal find the slot without a search.
        c.registryIndex_ = components_.size();
        components_.push_back(&c);
        ListHooks(c);
        // While this is set, StartRoutine accepts routines although the component is not active
        // yet, and holds back their first step.
        c.creating_ = true;
        c.OnCreate();
        c.creating_ = false;
        // The creation work may have removed or switched off its own object; what it started
        // goes with the activation that does not come.
        if (c.destroyed_ || !c.enabled_ || !c.owner_->ActiveInHierarchy()) {
            StopRoutines(c);
            return;
        }
    }
    // Must come before the held routines start, as StartAwaitingRoutines gives up on an inactive
    // owner.
    c.isActive_ = true;
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnComponentActivated(c);
    StartAwaitingRoutines(c);
    // A first step may have switched its own component off again.
    if (!c.isActive_) return;
    c.OnActivate();
    // OnBegin is left to FlushBegin. The queued flag prevents a second entry when the component
    // goes off and on before that; if it is off when the queue is flushed, the flag is cleared and
    // the next activation queues it again.
    if (c.isActive_ && !c.begun_ && !c.beginQueued_) {
        c.beginQueued_ = true;
        pendingBegin_.emplace_back(&c);
    }
}

void Runtime::Deactivate(Component& c) {
    if (!c.isActive_) return;
    // Cleared first, so a nested call returns at the check above and OnDeactivate can start no
    // routine that would outlive the stop below.
    c.isActive_ = false;
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnComponentDeactivated(c);
    StopRoutines(c);
    c.OnDeactivate();
}

std::shared_ptr<GameObject> Runtime::CloneDetached(const GameObject& source) {
    RemapTable table;
    std::vector<std::pair<Component*, const Component*>> pairs;
    auto copy = CloneTree(source, table, pairs);
    // References are remapped only after the whole tree is copied, because a field may point at an
    // object or component that is cloned later than its holder.
    for (auto& [dst, src] : pairs) {
        if (const TypeInfo* ti = src->type_) {
            for (const auto& f : ti->fields) f.remap(*dst, table);
        }
    }
    return copy;
}

GameObject* Runtime::AdoptTemplate(std::shared_ptr<GameObject> root) {
    root->isTemplate_ = true;
    GameObject* raw = root.get();
    templates_->AddRoot(std::move(root));
    return raw;
}

GameObject* Runtime::Spawn(const GameObject& source, GameObject* parent) {
    auto copy = CloneDetached(source);
    GameObject* raw = copy.get();
    if (parent != nullptr) {
        parent->AttachChild(std::move(copy));
    } else {
        active_->AddRoot(std::move(copy));
    }
    // A copy under a parent that is not live stays dormant and wakes with that parent's tree.
    if (parent != nullptr && !parent->live_) return raw;
    if (batchDepth_ > 0) {
        batchRoots_.emplace_back(raw);
    } else {
        MakeLive(*raw);
    }
    return raw;
}

GameObject* Runtime::Spawn(const GameObject& source, Vec3 position, const Quat& rotation,
                           GameObject* parent) {
    // Place the copy before it comes to life, so its OnCreate already sees where it is.
    ++batchDepth_;
    GameObject* copy = Spawn(source, parent);
    copy->transform.SetPosition(position);
    copy->transform.SetRotation(rotation);
    // The raised depth kept Spawn from running hooks. This brings the copy to life now, or leaves
    // it queued if the caller has a batch open.
    EndBatch();
    return copy;
}

// Builds the copy depth first and records each source object and component against its counterpart
// in table. The fields still hold the source's references when it returns; CloneDetached corrects
// them from pairs.
std::shared_ptr<GameObject> Runtime::CloneTree(const GameObject& source, RemapTable& table,
                                               std::vector<std::pair<Component*, const Component*>>& pairs) {
    auto o = NewDetachedObject(source.name);
    o->tag = source.tag;
    o->layer = source.layer;
    o->activeSelf_ = source.activeSelf_;
    o->transform.localPosition_ = source.transform.localPosition_;
    o->transform.localEuler_ = source.transform.localEuler_;
    o->transform.localRotation_ = source.transform.localRotation_;
    o->transform.localScale_ = source.transform.localScale_;
    table.map[&source] = o.get();
    for (const auto& src : source.components_) {
        if (src->destroyed_) continue;
        const TypeInfo* ti = src->type_;
        if (ti == nullptr || !ti->factory) {
            log.Error("cannot copy " + source.Path() + ": component " + std::string(src->TypeName()) +
                      " is not registered");
            // The copy goes on without this component, and no table entry is made for it.
            continue;
        }
        auto dst = ti->factory();
        for (const auto& f : ti->fields) f.copy(*dst, *src);
        // Set before the component is attached, so it joins the object with its final switch
        // state.
        dst->enabled_ = src->enabled_;
        Component* raw = o->AddComponentInstance(dst);
        table.map[src.get()] = raw;
        pairs.emplace_back(raw, src.get());
    }
    for (const auto& ch : source.children_) {
        if (ch->destroyed_) continue;
        o->AttachChild(CloneTree(*ch, table, pairs));
    }
    return o;
}

void Runtime::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyed_ || object->pendingDestroy_) return;
    // The object stays active for the rest of the frame; the flag only stops a second request from
    // queueing it twice.
    object->pendingDestroy_ = true;
    pendingDestroyObjects_.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (component == nullptr || component->destroyed_) return;
    // The same component may be queued twice. The later entry does no harm, because
    // RemoveComponentNow returns once destroyed_ is set.
    pendingDestroyComponents_.emplace_back(component);
}

void Runtime::DestroyImmediate(GameObject* object) {
    if (object != nullptr) DestroyNow(*object);
}

void Runtime::DestroyImmediate(Component* component) {
    if (component != nullptr) RemoveComponentNow(*component);
}

// Takes the whole subtree down in stages: collect, detach, deactivate all, call OnRemoved, then
// mark destroyed. Because every component is switched off before the first OnRemoved, that hook
// never meets a half-active tree.
void Runtime::DestroyNow(GameObject& object) {
    if (object.destroyed_) return;
    std::vector<Handle<GameObject>> order;
    object.VisitSubtree(true, [&](const GameObject& g) {
        order.emplace_back(const_cast<GameObject*>(&g));  // NOLINT
        return true;
    });
    std::vector<Component*> comps;
    for (auto& h : order) {
        if (GameObject* o = h.Get()) {
            for (auto& c : o->components_) {
                if (!c->destroyed_) comps.push_back(c.get());
            }
        }
    }
    // Keep the memory until the end of the frame: hooks further up the stack may still run.
    std::shared_ptr<GameObject> keep = Detach(object);
    if (keep) graveyard_.push_back(keep);
    for (Component* c : comps) Deactivate(*c);
    for (Component* c : comps) {
        // A component that was never switched on had no OnCreate and so gets no OnRemoved. The
        // flag is set before the call, so a nested removal cannot repeat the hook.
        if (c->created_ && !c->removedCalled_) {
            c->removedCalled_ = true;
            c->OnRemoved();
        }
    }
    for (Component* c : comps) {
        c->destroyed_ = true;
        // The slot is emptied and not erased, since passes walk these lists by index;
        // CollectGarbage closes the gaps. Comparing the pointer makes sure the slot really belongs
        // to this component.
        if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
            components_[c->registryIndex_] = nullptr;
            UnlistHooks(*c);
            componentsDirty_ = true;
        }
    }
    for (auto& h : order) {
        if (GameObject* o = h.Get()) o->destroyed_ = true;
    }
}

void Runtime::RemoveComponentNow(Component& c) {
    if (c.destroyed_) return;
    Deactivate(c);
    if (c.created_ && !c.removedCalled_) {
        c.removedCalled_ = true;
        c.OnRemoved();
    }
    c.destroyed_ = true;
    if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
        components_[c.registryIndex_] = nullptr;
        UnlistHooks(c);
        componentsDirty_ = true;
    }
    if (c.owner_ != nullptr) {
        auto& list = c.owner_->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            // The graveyard shares ownership before the erase, so a component that removes itself
            // from one of its own hooks still has its memory when that hook continues.
            graveyard_.push_back(*it);
            list.erase(it);
        }
    }
}

std::shared_ptr<GameObject> Runtime::Detach(GameObject& object) {
    if (object.parent_ != nullptr) {
        auto& siblings = object.parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
        // The parent link outlives the detachment, so a second call still gets here but no longer
        // finds the object among the children.
        if (it == siblings.end()) return nullptr;
        auto keep = std::move(*it);
        siblings.erase(it);
        // The parent link stays so OnRemoved can still read the world pose and path.
        return keep;
    }
    if (object.scene_ != nullptr) return object.scene_->RemoveRoot(&object);
    return nullptr;
}

void Runtime::MarkPersistent(GameObject* object) {
    if (object == nullptr || object->destroyed_) return;
    // The root moves with everything under it: marking Walker in "/Level/Walker" keeps all of
    // Level.
    GameObject& root = object->Root();
    if (root.scene_ == persistent_.get() || root.scene_ == nullptr) return;
    auto keep = root.scene_->RemoveRoot(&root);
    if (keep) persistent_->AddRoot(std::move(keep));
}

void Runtime::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    // Walk a copy, because DestroyNow takes each root out of the scene's own list. The new scene
    // must not be null, as it is used right after the swap.
    auto roots = active_->Roots();
    for (auto& r : roots) DestroyNow(*r);
    active_ = std::move(scene);
    random.StartScene(active_->BuildIndex());
    auto fresh = active_->Roots();
    // All roots are marked live before the first hook runs, so hooks may switch on objects in
    // roots that come later.
    for (auto& r : fresh) {
        r->VisitSubtree(true, [](const GameObject& g) {
            const_cast<GameObject&>(g).live_ = true;  // NOLINT
            return true;
        });
    }
    for (auto& r : fresh) {
        if (!r->destroyed_) MakeLive(*r);
    }
}

void Runtime::ForEachLiveRoot(const std::function<void(GameObject&)>& fn) const {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        const auto& roots = s->Roots();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            GameObject* r = roots[i].get();
            // Roots still waiting for their batch to end are not live and are passed over.
            if (!r->destroyed_ && r->live_) fn(*r);
        }
    }
}

GameObject* Runtime::FindObject(std::string_view path) const {
    if (path.empty() || path.front() != '/') return nullptr;
    std::string_view rest = path.substr(1);
    auto slash = rest.find('/');
    // For "/Level/Walker" the root name is "Level" and "Walker" is left for FindPath. For "/Level"
    // there is no slash, so the whole rest is the root name.
    std::string_view rootName = rest.substr(0, slash);
    GameObject* root = active_->FindRoot(rootName);
    if (root == nullptr) root = persistent_->FindRoot(rootName);
    if (root == nullptr) return nullptr;
    if (slash == std::string_view::npos) return root;
    // The first root with a matching name decides: if the active scene has it but the remaining
    // path fails there, the persistent objects are not tried.
    return root->FindPath(rest.substr(slash + 1));
}

}  // namespace engine
