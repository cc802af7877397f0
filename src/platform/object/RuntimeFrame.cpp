// The frame: physics steps at the fixed rate, the hook passes, the systems' phases, removal at
// the end of the frame.
#include "platform/object/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// ---------------------------------------------------------------- the frame

void Runtime::FlushBegin() {
    while (!pendingBegin_.empty()) {
        auto list = std::move(pendingBegin_);
        pendingBegin_.clear();
        for (auto& h : list) {
            Component* c = h.Get();
            if (c == nullptr) continue;
            c->beginQueued_ = false;
            if (c->isActive_ && !c->begun_) {
                c->begun_ = true;
                c->OnBegin();
            }
        }
    }
}

// Whether the component's class gives the hook a body of its own: the empty one every component
// inherits is never called. GCC can name the function a virtual call lands in; elsewhere every
// hook counts as its own, which costs time and nothing else.
bool Runtime::HasOwnHook(Component& c, FrameHook hook) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Body = void (*)(Component*);
    // The inherited body is named by the member itself; the call's target by the member on c. A
    // class whose override the linker folded into the inherited body has an empty one as well.
    switch (hook) {
        case kHookPhysicsStep:
            return reinterpret_cast<Body>(c.*(&Component::OnPhysicsStep)) !=
                   reinterpret_cast<Body>(&Component::OnPhysicsStep);
        case kHookFrame:
            return reinterpret_cast<Body>(c.*(&Component::OnFrame)) !=
                   reinterpret_cast<Body>(&Component::OnFrame);
        case kHookLateFrame:
            return reinterpret_cast<Body>(c.*(&Component::OnLateFrame)) !=
                   reinterpret_cast<Body>(&Component::OnLateFrame);
        case kFrameHookCount:
            break;
    }
    return true;
#pragma GCC diagnostic pop
#else
    (void)c;
    (void)hook;
    return true;
#endif
}

void Runtime::ListHooks(Component& c) {
    for (std::size_t h = 0; h < kFrameHookCount; ++h) {
        if (!HasOwnHook(c, static_cast<FrameHook>(h))) continue;
        c.hookIndex_[h] = hookLists_[h].size();
        hookLists_[h].push_back(&c);
    }
}

void Runtime::UnlistHooks(Component& c) {
    for (std::size_t h = 0; h < kFrameHookCount; ++h) {
        std::vector<Component*>& list = hookLists_[h];
        if (c.hookIndex_[h] < list.size() && list[c.hookIndex_[h]] == &c) list[c.hookIndex_[h]] = nullptr;
    }
}

template <class F>
void Runtime::DispatchPass(FrameHook hook, F&& call, bool needBegun) {
    // Components created during the pass wait for the next one, as in creation order they come last.
    const std::vector<Component*>& list = hookLists_[hook];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c != nullptr && c->isActive_ && (c->begun_ || !needBegun)) call(*c);
    }
}

void Runtime::Frame(float dt) {
    if (!(dt > 0)) dt = 0;
    dt = std::min(dt, time.maxDeltaTime);
    time.deltaTime = dt;
    time.time += dt;
    ++time.frameCount;

    for (auto& s : systems_) s->OnInput();

    accumulator_ += dt;
    const double step = time.fixedDeltaTime;
    // The clamp bounds the steps of one frame; the small slack absorbs rounding of frame times.
    const int maxSteps = static_cast<int>(std::ceil(time.maxDeltaTime / step - 1e-6)) + 1;
    int steps = 0;
    while (step > 0 && accumulator_ + 1e-7 >= step && steps < maxSteps) {
        FlushBegin();
        time.inPhysicsStep = true;
        DispatchPass(
            kHookPhysicsStep, [](Component& c) { c.OnPhysicsStep(); }, true);
        for (auto& s : systems_) s->OnPhysicsStep(static_cast<float>(step));
        time.inPhysicsStep = false;
        accumulator_ -= step;
        time.fixedTime += step;
        ++time.stepCount;
        ++steps;
    }
    if (accumulator_ < 0) accumulator_ = 0;

    FlushBegin();
    DispatchPass(
        kHookFrame, [](Component& c) { c.OnFrame(); }, true);
    ResumeRoutines();
    for (auto& s : systems_) s->OnAnimate(dt);
    DispatchPass(
        kHookLateFrame, [](Component& c) { c.OnLateFrame(); }, true);
    for (auto& s : systems_) s->OnVisibility();
    for (auto& s : systems_) s->OnDraw();
    ProcessEndOfFrame();
    scenes_->Update();
    for (auto& s : systems_) s->OnEndFrame();
    CollectGarbage();
}

void Runtime::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(headlessFrameTime);
}

void Runtime::ProcessEndOfFrame() {
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        auto objects = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& h : objects) {
            if (GameObject* o = h.Get()) DestroyNow(*o);
        }
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& h : comps) {
            if (Component* c = h.Get()) RemoveComponentNow(*c);
        }
    }
}

void Runtime::CollectGarbage() {
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped && !e.running; });
    graveyard_.clear();
    if (componentsDirty_) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
        for (std::size_t h = 0; h < kFrameHookCount; ++h) {
            std::vector<Component*>& list = hookLists_[h];
            std::erase(list, nullptr);
            for (std::size_t i = 0; i < list.size(); ++i) list[i]->hookIndex_[h] = i;
        }
        componentsDirty_ = false;
    }
}

void Runtime::SendAppPause(bool paused) {
    auto snapshot = components_;
    for (Component* c : snapshot) {
        if (c == nullptr || !c->isActive_ || c->destroyed_) continue;
        if (auto* l = dynamic_cast<IAppListener*>(c)) l->OnAppPause(paused);
    }
}

void Runtime::SendAppQuit() {
    auto snapshot = components_;
    for (Component* c : snapshot) {
        if (c == nullptr || !c->isActive_ || c->destroyed_) continue;
        if (auto* l = dynamic_cast<IAppListener*>(c)) l->OnAppQuit();
    }
    quitRequested = true;
}

}  // namespace engine
