/*
 * Sets up and tears down the Box2D world, takes in the components already alive, and holds the
 * rules for which colliders may touch. Project settings and later calls write those rules into a
 * bit table and a set of ignored pairs. Box2D asks Filter about a candidate pair, and Filter reads
 * both through ShouldCollide. A rule change must also refilter existing fixtures and wake bodies,
 * since Box2D keeps its contacts from step to step. The pose helpers turn 3D matrices into the 2D
 * terms bodies use.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Box2DConvert.hpp"
#include "platform/physics/DistanceJoint.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/physics/RigidBody.hpp"

namespace engine {

using box2d::B2;
using box2d::ColliderOf;

namespace {
// Not owned: Attach sets it, and the destructor clears it.
PhysicsWorld* gWorld = nullptr;
}  // namespace

// Layers and ignored pairs decide which fixtures touch; Box2D's own 16-bit categories are unused.
class PhysicsWorld::Filter final : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& w) : world_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world_.ShouldCollide(*ColliderOf(a), *ColliderOf(b));
    }

private:
    PhysicsWorld& world_;
};

// A body leaving the world takes its joints with it; the joint components learn of it here.
class PhysicsWorld::Goodbye final : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override {
        // Box2D frees the joint right after this call, so a pointer left in the component would
        // dangle.
        if (auto* j = reinterpret_cast<DistanceJoint*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}
};

PhysicsWorld::PhysicsWorld(const ProjectSettings& project) {
    world_ = std::make_unique<b2World>(B2(project.gravity));
    filter_ = std::make_unique<Filter>(*this);
    goodbye_ = std::make_unique<Goodbye>();
    world_->SetContactFilter(filter_.get());
    world_->SetDestructionListener(goodbye_.get());
    // Every layer pair collides until a rule clears its bits.
    for (auto& row : collideRows_) row = 0xFFFFFFFFu;
    for (const auto& [x, y] : project.ignoreCollisions) {
        int a = project.LayerIndex(x);
        int b = project.LayerIndex(y);
        // A negative index means the project has no such layer, and the pair is skipped.
        if (a >= 0 && b >= 0) SetLayersCollide(a, b, false);
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Components still holding Box2D pointers forget them; the world frees the memory.
    for (auto& h : bodies_) {
        if (RigidBody* rb = h.Get()) {
            rb->body_ = nullptr;
            rb->colliders_.clear();
        }
    }
    for (auto& h : colliders_) {
        if (Collider* c = h.Get()) {
            c->fixtures_.clear();
            c->body_ = nullptr;
            c->fixedBody_ = nullptr;
            c->registered_ = false;
            c->inWorld_ = false;
        }
    }
    for (auto& h : joints_) {
        if (DistanceJoint* j = h.Get()) {
            j->joint_ = nullptr;
            j->anchorBody_ = nullptr;
            j->registered_ = false;
        }
    }
    // The world holds plain pointers to the filter and listener, so it lets go of them before it
    // is freed.
    world_->SetDestructionListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_.reset();
    // Another world may have attached since, and its pointer must survive this one's end.
    if (gWorld == this) gWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return gWorld;
}

void PhysicsWorld::Attach(Runtime& runtime) {
    System::Attach(runtime);
    gWorld = this;
    // Whatever is already alive joins: bodies first, so colliders find them.
    const auto comps = runtime.AllComponents();
    for (Component* c : comps) {
        if (auto* rb = dynamic_cast<RigidBody*>(c); rb != nullptr && rb->IsActiveAndEnabled()) AddBody(*rb);
    }
    for (Component* c : comps) {
        if (auto* col = dynamic_cast<Collider*>(c); col != nullptr && col->IsActiveAndEnabled())
            AddCollider(*col);
        if (auto* j = dynamic_cast<DistanceJoint*>(c); j != nullptr && j->IsActiveAndEnabled()) AddJoint(*j);
    }
}

// ---------------------------------------------------------------- poses

Pose2 PhysicsWorld::PoseOf(const Mat4& m) {
    Pose2 p;
    p.position = {m.m[12], m.m[13]};
    const Vec2 c0{m.m[0], m.m[1]};
    // With the x axis scaled to almost nothing its direction is noise, so the angle comes from the
    // y axis, which a turn by r points along (-sin r, cos r). At 90 degrees that is (-1, 0), and
    // atan2(1, 0) gives 90 degrees back.
    if (c0.SqrLength() > 1e-12f) {
        p.angle = std::atan2(c0.y, c0.x);
    } else {
        p.angle = std::atan2(-m.m[4], m.m[5]);
    }
    return p;
}

Affine2 PhysicsWorld::ToFrame(const Mat4& m, const Pose2& frame) {
    const float c = std::cos(frame.angle);
    const float s = std::sin(frame.angle);
    // Turns by minus the frame's angle. For a frame at (3, 0) turned 90 degrees, the point (3, 2)
    // is offset by (0, 2) and lands at (2, 0). Scale and mirroring stay in the result.
    auto unrotate = [c, s](Vec2 v) { return Vec2{c * v.x + s * v.y, -s * v.x + c * v.y}; };
    Affine2 a;
    a.c0 = unrotate({m.m[0], m.m[1]});
    a.c1 = unrotate({m.m[4], m.m[5]});
    a.t = unrotate(Vec2{m.m[12], m.m[13]} - frame.position);
    return a;
}

// ---------------------------------------------------------------- layer rules

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Layers outside 0 to 31 have no row or bit: they collide with everything, and
    // SetLayersCollide ignores them.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return ((collideRows_[a] >> b) & 1u) != 0;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        // Both rows change together, so the answer is the same whichever layer comes first.
        // Parting 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
        collideRows_[a] |= 1u << b;
        collideRows_[b] |= 1u << a;
    } else {
        collideRows_[a] &= ~(1u << b);
        collideRows_[b] &= ~(1u << a);
    }
    if (!world_) return;
    for (auto& h : colliders_) {
        if (Collider* c = h.Get()) {
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
    }
    for (auto& h : bodies_) {
        // Box2D does not move sleeping bodies, so one resting on a layer it no longer touches
        // would hang there.
        if (RigidBody* rb = h.Get(); rb != nullptr && rb->body_ != nullptr) rb->body_->SetAwake(true);
    }
}

void PhysicsWorld::SetIgnorePair(Collider& a, Collider& b, bool ignore) {
    // KeyOf puts the smaller serial first, so (a, b) and (b, a) share one entry.
    const PairKey key = KeyOf(SerialOf(a), SerialOf(b));
    if (ignore) {
        ignoredPairs_.insert(key);
    } else {
        ignoredPairs_.erase(key);
    }
    for (Collider* c : {&a, &b}) {
        for (b2Fixture* f : c->fixtures_) f->Refilter();
        if (c->body_ != nullptr) {
            c->body_->SetAwake(true);
            WakeAround(*c->body_);
        }
    }
}

bool PhysicsWorld::IgnoresPair(const Collider& a, const Collider& b) const {
    if (ignoredPairs_.empty() || a.serial_ == 0 || b.serial_ == 0) return false;
    return ignoredPairs_.contains(KeyOf(a.serial_, b.serial_));
}

bool PhysicsWorld::ShouldCollide(const Collider& a, const Collider& b) const {
    // Uses the layer stored in builtLayer_, so a new layer on the object counts only once that
    // field is updated.
    return LayersCollide(a.builtLayer_, b.builtLayer_) && !IgnoresPair(a, b);
}

// ---------------------------------------------------------------- installing

void InstallPhysics(Runtime& runtime) {
    // A second call keeps the world already installed, with its bodies and rules.
    if (runtime.GetSystem<PhysicsWorld>() != nullptr) return;
    runtime.AddSystem<PhysicsWorld>(runtime.project);
}

}  // namespace engine
