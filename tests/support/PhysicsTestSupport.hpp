#pragma once
// The shared runtime with the physics world installed, one physics step per frame, and a component
// that writes down every contact and overlap callback its object receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/object/Runtime.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/physics/RigidBody.hpp"
#include "support/RuntimeFixture.hpp"

namespace physicstest {

using namespace engine;

inline std::vector<std::string>* gCalls = nullptr;

// Notes "Self.Hook(Other)" for each callback.
class CallRecorder final : public Component {
protected:
    void Note(const char* hook, const GameObject& other) {
        if (gCalls != nullptr) gCalls->push_back(Object().name + "." + hook + "(" + other.name + ")");
    }
    void OnContactEnter(const Contact& k) override { Note("ContactEnter", *k.otherObject); }
    void OnContactStay(const Contact& k) override { Note("ContactStay", *k.otherObject); }
    void OnContactExit(const Contact& k) override { Note("ContactExit", *k.otherObject); }
    void OnOverlapEnter(Collider& o) override { Note("OverlapEnter", o.Object()); }
    void OnOverlapStay(Collider& o) override { Note("OverlapStay", o.Object()); }
    void OnOverlapExit(Collider& o) override { Note("OverlapExit", o.Object()); }
};

enum class Body { None, Dynamic, Kinematic };

struct PhysicsFixture : testsupport::RuntimeFixture {
    std::vector<std::string> calls;

    void SetUp() override {
        gCalls = &calls;
        RuntimeFixture::SetUp();
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        gCalls = nullptr;
    }
    void Install(Runtime& r) override { InstallPhysics(r); }
    float Step() const { return rt->time.fixedDeltaTime; }
    // Frames as long as one physics step, so each frame runs exactly one.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(Step());
    }
    GameObject* Box(const std::string& name, Vec2 at, Body body = Body::None, bool trigger = false,
                    Vec2 size = {1, 1}, GameObject* parent = nullptr) {
        GameObject* o = rt->CreateObject(name, parent);
        o->transform.SetPosition({at.x, at.y, 0});
        if (body != Body::None) {
            auto* rb = o->AddComponent<RigidBody>();
            rb->bodyType = body == Body::Dynamic ? BodyType::Dynamic : BodyType::Kinematic;
        }
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->trigger = trigger;
        o->AddComponent<CallRecorder>();
        return o;
    }
    // Calls so far, then forgets them.
    std::vector<std::string> Take() {
        auto out = calls;
        calls.clear();
        return out;
    }
};

}  // namespace physicstest
