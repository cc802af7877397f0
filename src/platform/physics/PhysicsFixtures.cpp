// Colliders in the world: their fixtures on a body (or on a fixed body of their own), rebuilt when
// their shape, place, layer or parent changes.
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/object/GameObject.hpp"
#include "platform/physics/Box2DConvert.hpp"
#include "platform/physics/RigidBody.hpp"

namespace engine {

using box2d::B2;
using box2d::ColliderOf;

namespace {

// Unity-like defaults designers know: some grip, no bounce.
constexpr float kFriction = 0.4f;
constexpr float kRestitution = 0.0f;
// Shape maps closer than this are the same shape (a tenth of a millimetre).
constexpr float kShapeTolerance = 1e-4f;
// About as far as a collider's fields reach (the shape's own come last), for reading ahead.
constexpr std::size_t kColliderBytes = 320;

std::uintptr_t ParentDigest(const GameObject& o) {
    std::uintptr_t h = 1469598103934665603ull;
    for (const GameObject* p = o.Parent(); p != nullptr; p = p->Parent()) {
        h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * 1099511628211ull;
    }
    return h;
}

// Box2D aborts on degenerate polygons; this checks the same conditions first (corners closer than
// half a slop are one, and the hull must enclose an area).
bool MakePolygon(const std::vector<Vec2>& pts, b2PolygonShape& out) {
    if (pts.size() < 3 || pts.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    std::vector<b2Vec2> unique;
    const float weld = 0.5f * b2_linearSlop;
    for (Vec2 p : pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        bool dup = false;
        for (const b2Vec2& u : unique) {
            if (b2DistanceSquared(u, B2(p)) < weld * weld) dup = true;
        }
        if (!dup) unique.push_back(B2(p));
    }
    if (unique.size() < 3) return false;
    // Area of the hull (the points of a piece are convex already).
    b2Vec2 c = unique[0];
    float area = 0;
    std::vector<b2Vec2> sorted = unique;
    std::sort(sorted.begin() + 1, sorted.end(), [&](const b2Vec2& a, const b2Vec2& b) {
        return std::atan2(a.y - c.y, a.x - c.x) < std::atan2(b.y - c.y, b.x - c.x);
    });
    for (std::size_t i = 1; i + 1 < sorted.size(); ++i) area += b2Cross(sorted[i] - c, sorted[i + 1] - c);
    if (std::fabs(area) * 0.5f <= 1e-5f) return false;
    out.Set(unique.data(), static_cast<int32>(unique.size()));
    return out.m_count >= 3;
}

}  // namespace

// ---------------------------------------------------------------- colliders

std::uint64_t PhysicsWorld::SerialOf(Collider& c) {
    if (c.serial_ == 0) c.serial_ = ++nextSerial_;
    return c.serial_;
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.registered_) return;
    SerialOf(c);
    c.registered_ = true;
    c.inWorld_ = true;
    c.slot_ = colliders_.size();
    colliders_.emplace_back(&c);
    BuildFixtures(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.registered_) return;
    DestroyFixtures(c);
    if (c.fixedBody_ != nullptr) {
        world_->DestroyBody(c.fixedBody_);
        c.fixedBody_ = nullptr;
    }
    c.body_ = nullptr;
    AttachTo(c, nullptr);
    c.registered_ = false;
    c.inWorld_ = false;
    c.pendingAttach_ = false;
    if (c.slot_ < colliders_.size() && colliders_[c.slot_].Get() == &c) colliders_[c.slot_].Reset();
    listsDirty_ = true;
    EndPairsOf(c);
}

void PhysicsWorld::DestroyFixtures(Collider& c) {
    FixturesChanged();
    if (c.body_ != nullptr && !c.fixtures_.empty()) {
        // Box2D does not wake what rested on a removed fixture; it would float where it slept.
        for (b2ContactEdge* ce = c.body_->GetContactList(); ce != nullptr; ce = ce->next)
            ce->other->SetAwake(true);
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
        c.fixtures_.clear();
        if (RigidBody* rb = c.attachedBody_.Get(); rb != nullptr && rb->body_ == c.body_) ApplyMass(*rb);
    }
    c.fixtures_.clear();
}

void PhysicsWorld::BuildFixtures(Collider& c) {
    DestroyFixtures(c);
    c.pendingAttach_ = false;
    c.inPlace_.known = false;
    const Mat4 world = c.GetTransform().LocalToWorld();
    RigidBody* rb = FindBodyFor(c);
    Pose2 frame;
    if (rb != nullptr) {
        if (c.fixedBody_ != nullptr) {
            world_->DestroyBody(c.fixedBody_);
            c.fixedBody_ = nullptr;
        }
        c.body_ = rb->body_;
        frame = {rb->syncedPosition_, rb->syncedAngle_};
    } else {
        frame = PoseOf(world);
        if (c.fixedBody_ == nullptr) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = B2(frame.position);
            def.angle = frame.angle;
            c.fixedBody_ = world_->CreateBody(&def);
        } else {
            c.fixedBody_->SetTransform(B2(frame.position), frame.angle);
        }
        c.fixedPosition_ = frame.position;
        c.fixedAngle_ = frame.angle;
        c.body_ = c.fixedBody_;
    }
    AttachTo(c, rb);
    const Affine2 rel = ToFrame(world, frame);

    std::vector<PhysicsShape> shapes;
    c.MakeShapes(rel, shapes);
    b2FixtureDef def;
    def.density = 0;  // mass is set explicitly on the body
    def.friction = kFriction;
    def.restitution = kRestitution;
    def.isSensor = c.trigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
    };
    for (const PhysicsShape& s : shapes) {
        switch (s.kind) {
            case PhysicsShape::Kind::Polygon: {
                b2PolygonShape poly;
                if (MakePolygon(s.points, poly)) add(poly);
                break;
            }
            case PhysicsShape::Kind::Circle: {
                if (!(s.radius > 1e-4f) || !std::isfinite(s.radius)) break;
                b2CircleShape circle;
                circle.m_p = B2(s.center);
                circle.m_radius = s.radius;
                add(circle);
                break;
            }
            case PhysicsShape::Kind::Chain: {
                // Separate two-sided edges: Box2D's chains collide from one side only.
                for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
                    Vec2 a = s.points[i];
                    Vec2 b = s.points[i + 1];
                    if ((b - a).Length() < b2_linearSlop) continue;
                    b2EdgeShape edge;
                    edge.SetTwoSided(B2(a), B2(b));
                    add(edge);
                }
                break;
            }
        }
    }
    FixturesChanged();
    c.builtToBody_ = rel;
    c.RememberBuiltShape();
    c.builtTrigger_ = c.trigger;
    c.builtLayer_ = c.Object().layer;
    c.parentChain_ = ParentDigest(c.Object());
    // Box2D recomputes the mass from the (zero) densities whenever fixtures change: set it again.
    if (rb != nullptr) ApplyMass(*rb);
    c.body_->SetAwake(true);
    if (rb == nullptr) WakeAround(*c.body_);
}

void PhysicsWorld::PlaceFixed(Collider& c, const Pose2& pose) {
    c.fixedBody_->SetTransform(B2(pose.position), pose.angle);
    TreeChanged();
    c.fixedPosition_ = pose.position;
    c.fixedAngle_ = pose.angle;
    WakeAround(*c.fixedBody_);
}

// A fixed collider that moved must wake what it now touches: Box2D leaves sleeping bodies be.
// Box2D's own box query would wake every dynamic body whose fat box in the tree overlaps one of
// the collider's boxes; the few dynamic bodies are tested for the same overlap directly instead
// of walking the whole tree of the level. Waking is the same whichever order it comes in.
void PhysicsWorld::WakeAround(b2Body& body) {
    for (b2ContactEdge* ce = body.GetContactList(); ce != nullptr; ce = ce->next) ce->other->SetAwake(true);
    if (!wakeableKnown_) {
        GatherWakeable();
        wakeableKnown_ = collidersSyncing_;
    }
    if (wakeable_.empty()) return;
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            const b2AABB& box = f->GetAABB(i);
            for (const Wakeable& w : wakeable_) {
                if (box2d::Overlaps({w.low, w.high}, box)) w.body->SetAwake(true);
            }
        }
    }
}

void PhysicsWorld::GatherWakeable() {
    wakeable_.clear();
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    for (auto& h : bodies_) {
        RigidBody* rb = h.Get();
        if (rb == nullptr || rb->body_ == nullptr || rb->body_->GetType() != b2_dynamicBody) continue;
        for (b2Fixture* f = rb->body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                const box2d::FatBox fat = box2d::FatBoxOf(broadPhase, box2d::LeafOf(*f, i));
                wakeable_.push_back({fat.low, fat.high, rb->body_});
            }
        }
    }
}

void PhysicsWorld::AttachTo(Collider& c, RigidBody* rb) {
    RigidBody* before = c.attachedBody_.Get();
    if (before == rb) {
        if (rb != nullptr &&
            std::find(rb->colliders_.begin(), rb->colliders_.end(), &c) == rb->colliders_.end())
            rb->colliders_.push_back(&c);
        return;
    }
    if (before != nullptr) std::erase(before->colliders_, &c);
    c.attachedBody_.Reset(rb);
    if (rb != nullptr) rb->colliders_.push_back(&c);
}

void PhysicsWorld::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    std::erase_if(bodies_, [](const Handle<RigidBody>& h) { return h.IsEmpty(); });
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i].Get()->slot_ = i;
    std::erase_if(colliders_, [](const Handle<Collider>& h) { return h.IsEmpty(); });
    for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i].Get()->slot_ = i;
}

void PhysicsWorld::ResolvePending() {
    if (!attachPending_) return;
    attachPending_ = false;
    for (auto& h : colliders_) {
        if (Collider* c = h.Get(); c != nullptr && c->pendingAttach_) BuildFixtures(*c);
    }
}

void PhysicsWorld::SyncColliders() {
    // The colliders are gathered first and the memory the pass reads of each (the collider, its
    // transform, its object's layer) is asked for ahead: they lie scattered over the heap, and one
    // at a time the pass would wait for each in turn. Nothing below adds or removes a collider.
    syncing_.clear();
    wakeableKnown_ = false;
    collidersSyncing_ = true;
    for (auto& h : colliders_) {
        Collider* c = h.Get();
        if (c == nullptr || !c->registered_) continue;
        const auto* self = reinterpret_cast<const char*>(c);
        for (std::size_t at = 64; at < kColliderBytes; at += 64) __builtin_prefetch(self + at);
        const auto* place = reinterpret_cast<const char*>(&c->GetTransform());
        __builtin_prefetch(place);
        __builtin_prefetch(place + 64);
        __builtin_prefetch(&c->Object().layer);
        syncing_.push_back(c);
    }
    for (Collider* c : syncing_) {
        if (c->pendingAttach_) {
            BuildFixtures(*c);
            continue;
        }
        RigidBody* rb = c->attachedBody_.Get();
        const Transform& t = c->GetTransform();
        // Unmoved since the fixtures were last found in place (same parents, same matrix) and the
        // body's frame the same: only the shape fields, the switch and the layer are left to check.
        const KeptPose& kept = c->inPlace_;
        const bool unmoved =
            kept.known && kept.moves == t.MoveCount() && rb == c->inPlaceBody_ &&
            (rb == nullptr || (rb->syncedPosition_ == kept.position && rb->syncedAngle_ == kept.angle));
        Pose2 frame;
        if (unmoved) {
            if (!c->ShapeMatchesBuilt()) {
                BuildFixtures(*c);
                continue;
            }
            frame = {kept.position, kept.angle};
        } else {
            if (ParentDigest(c->Object()) != c->parentChain_) {
                BuildFixtures(*c);
                continue;
            }
            const Mat4 world = t.LocalToWorld();
            frame = rb != nullptr ? Pose2{rb->syncedPosition_, rb->syncedAngle_} : PoseOf(world);
            if (!c->ShapeMatchesBuilt() ||
                !ToFrame(world, frame).NearlyEquals(c->builtToBody_, kShapeTolerance)) {
                BuildFixtures(*c);
                continue;
            }
            c->inPlace_ = {true, t.MoveCount(), frame.position, frame.angle};
            c->inPlaceBody_ = rb;
        }
        if (rb == nullptr && c->fixedBody_ != nullptr &&
            (frame.position != c->fixedPosition_ || frame.angle != c->fixedAngle_)) {
            PlaceFixed(*c, frame);
        }
        bool refiltered = false;
        if (c->trigger != c->builtTrigger_) {
            for (b2Fixture* f : c->fixtures_) f->SetSensor(c->trigger);
            FixturesChanged();
            c->builtTrigger_ = c->trigger;
            refiltered = true;
        }
        if (c->Object().layer != c->builtLayer_) {
            c->builtLayer_ = c->Object().layer;
            for (b2Fixture* f : c->fixtures_) f->Refilter();
            refiltered = true;
        }
        if (refiltered && c->body_ != nullptr) {
            c->body_->SetAwake(true);
            WakeAround(*c->body_);
        }
    }
    collidersSyncing_ = false;
    wakeableKnown_ = false;
}

void PhysicsWorld::SyncTransforms() {
    CompactLists();
    ResolvePending();
    SyncBodies();
    SyncColliders();
    SyncJoints();
}

}  // namespace engine
