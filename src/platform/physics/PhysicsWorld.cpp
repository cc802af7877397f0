#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/physics/DistanceJoint.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/object/Runtime.hpp"

namespace engine {

namespace {

PhysicsWorld* gWorld = nullptr;

// Unity-like defaults designers know: some grip, no bounce.
constexpr float kFriction = 0.4f;
constexpr float kRestitution = 0.0f;
// Shape maps closer than this are the same shape (a tenth of a millimetre).
constexpr float kShapeTolerance = 1e-4f;

b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}

Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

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
    for (auto& row : collideRows_) row = 0xFFFFFFFFu;
    for (const auto& [x, y] : project.ignoreCollisions) {
        int a = project.LayerIndex(x);
        int b = project.LayerIndex(y);
        if (a >= 0 && b >= 0) SetLayersCollide(a, b, false);
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Components still holding Box2D pointers forget them; the world frees the memory.
    for (auto& h : bodies_) {
        if (RigidBody* rb = h.Get()) rb->body_ = nullptr;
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
    world_->SetDestructionListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_.reset();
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
    auto unrotate = [c, s](Vec2 v) { return Vec2{c * v.x + s * v.y, -s * v.x + c * v.y}; };
    Affine2 a;
    a.c0 = unrotate({m.m[0], m.m[1]});
    a.c1 = unrotate({m.m[4], m.m[5]});
    a.t = unrotate(Vec2{m.m[12], m.m[13]} - frame.position);
    return a;
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::AddBody(RigidBody& rb) {
    if (rb.body_ != nullptr) return;
    const Pose2 pose = PoseOf(rb.GetTransform().LocalToWorld());
    b2BodyDef def;
    def.type = rb.bodyType == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    def.position = B2(pose.position);
    def.angle = pose.angle;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.fixedRotation;
    def.linearVelocity = B2(rb.velocity);
    def.angularVelocity = rb.angularVelocity * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.appliedType_ = rb.bodyType;
    rb.appliedGravityScale_ = rb.gravityScale;
    rb.appliedFixedRotation_ = rb.fixedRotation;
    rb.syncedPosition_ = pose.position;
    rb.syncedAngle_ = pose.angle;
    rb.syncedVelocity_ = rb.velocity;
    rb.syncedAngularVelocity_ = rb.angularVelocity;
    rb.massDirty_ = true;
    bodies_.emplace_back(&rb);

    // Colliders on the object and below it that now belong to this body move over.
    for (Collider* c : rb.Object().GetComponentsInChildren<Collider>()) {
        if (c->registered_ && FindBodyFor(*c) == &rb && c->attachedBody_.Get() != &rb) BuildFixtures(*c);
    }
    ApplyMass(rb);
    jointsDirty_ = true;
}

void PhysicsWorld::RemoveBody(RigidBody& rb) {
    if (rb.body_ == nullptr) return;
    for (auto& h : colliders_) {
        Collider* c = h.Get();
        if (c == nullptr || c->body_ != rb.body_) continue;
        // The fixtures go with the body; the collider finds its new body before the next step.
        c->fixtures_.clear();
        c->body_ = nullptr;
        c->attachedBody_.Reset();
        c->pendingAttach_ = true;
        attachPending_ = true;
    }
    for (b2ContactEdge* ce = rb.body_->GetContactList(); ce != nullptr; ce = ce->next)
        ce->other->SetAwake(true);
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    std::erase_if(bodies_, [&](const Handle<RigidBody>& h) { return h.Get() == &rb || h.Get() == nullptr; });
    jointsDirty_ = true;
}

void PhysicsWorld::ApplyBodyType(RigidBody& rb) {
    if (rb.body_ == nullptr) return;
    rb.body_->SetType(rb.bodyType == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    rb.body_->SetAwake(true);
    rb.appliedType_ = rb.bodyType;
    rb.massDirty_ = true;
    ApplyMass(rb);
}

void PhysicsWorld::ApplyMass(RigidBody& rb) {
    b2Body* b = rb.body_;
    if (b == nullptr) return;
    rb.appliedMass_ = rb.mass;
    if (b->GetType() != b2_dynamicBody) {
        rb.massDirty_ = true;  // applied once it is dynamic again
        return;
    }
    rb.massDirty_ = false;
    // The colliders' areas only say where the mass sits and how it spins; the amount is the field.
    float m0 = 0;
    b2Vec2 moment(0, 0);
    float i0 = 0;
    for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        m0 += md.mass;
        moment += md.mass * md.center;
        i0 += md.I;
    }
    const float mass = std::max(rb.mass, 1e-4f);
    b2MassData out;
    out.mass = mass;
    if (m0 > 1e-9f) {
        out.center = (1.0f / m0) * moment;
        const float iCenter = i0 - m0 * b2Dot(out.center, out.center);
        out.I = iCenter * (mass / m0) + mass * b2Dot(out.center, out.center);
    } else {
        out.center.SetZero();
        out.I = mass * 0.125f;  // a disc of diameter 1
    }
    b->SetMassData(&out);
}

RigidBody* PhysicsWorld::FindBodyFor(const Collider& c) const {
    for (const GameObject* o = &c.Object(); o != nullptr; o = o->Parent()) {
        for (const auto& comp : o->Components()) {
            auto* rb = dynamic_cast<RigidBody*>(comp.get());
            if (rb != nullptr && !rb->IsDestroyed() && rb->body_ != nullptr) return rb;
        }
    }
    return nullptr;
}

void PhysicsWorld::SyncBodies() {
    for (auto& h : bodies_) {
        RigidBody* rb = h.Get();
        if (rb == nullptr || rb->body_ == nullptr) continue;
        b2Body* b = rb->body_;
        if (rb->bodyType != rb->appliedType_) ApplyBodyType(*rb);
        if (rb->gravityScale != rb->appliedGravityScale_) {
            b->SetGravityScale(rb->gravityScale);
            b->SetAwake(true);
            rb->appliedGravityScale_ = rb->gravityScale;
        }
        if (rb->fixedRotation != rb->appliedFixedRotation_) {
            b->SetFixedRotation(rb->fixedRotation);  // resets the mass data
            rb->appliedFixedRotation_ = rb->fixedRotation;
            rb->massDirty_ = true;
        }
        if (rb->massDirty_ || rb->mass != rb->appliedMass_) ApplyMass(*rb);

        const Pose2 pose = PoseOf(rb->GetTransform().LocalToWorld());
        if (pose.position != rb->syncedPosition_ || pose.angle != rb->syncedAngle_) {
            // The game (or a parent's move) put it somewhere else: teleport it there, awake.
            b->SetTransform(B2(pose.position), pose.angle);
            b->SetAwake(true);
            rb->syncedPosition_ = pose.position;
            rb->syncedAngle_ = pose.angle;
        }
        if (rb->velocity != rb->syncedVelocity_) {
            b->SetLinearVelocity(B2(rb->velocity));
            b->SetAwake(true);
            rb->syncedVelocity_ = rb->velocity;
        }
        if (rb->angularVelocity != rb->syncedAngularVelocity_) {
            b->SetAngularVelocity(rb->angularVelocity * kDeg2Rad);
            b->SetAwake(true);
            rb->syncedAngularVelocity_ = rb->angularVelocity;
        }
        if (rb->pendingForce_ != Vec2{}) {
            if (b->GetType() == b2_dynamicBody) b->ApplyForceToCenter(B2(rb->pendingForce_), true);
            rb->pendingForce_ = {};
        }
    }
}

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
    c.attachedBody_.Reset();
    c.registered_ = false;
    c.inWorld_ = false;
    c.pendingAttach_ = false;
    std::erase_if(colliders_, [&](const Handle<Collider>& h) { return h.Get() == &c || h.Get() == nullptr; });
    EndPairsOf(c);
}

void PhysicsWorld::DestroyFixtures(Collider& c) {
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
    c.attachedBody_.Reset(rb);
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
    c.fixedPosition_ = pose.position;
    c.fixedAngle_ = pose.angle;
    WakeAround(*c.fixedBody_);
}

// A fixed collider that moved must wake what it now touches: Box2D leaves sleeping bodies be.
void PhysicsWorld::WakeAround(b2Body& body) {
    for (b2ContactEdge* ce = body.GetContactList(); ce != nullptr; ce = ce->next) ce->other->SetAwake(true);
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&waker, f->GetAABB(i));
    }
}

void PhysicsWorld::ResolvePending() {
    if (!attachPending_) return;
    attachPending_ = false;
    for (auto& h : colliders_) {
        if (Collider* c = h.Get(); c != nullptr && c->pendingAttach_) BuildFixtures(*c);
    }
}

void PhysicsWorld::SyncColliders() {
    for (auto& h : colliders_) {
        Collider* c = h.Get();
        if (c == nullptr || !c->registered_) continue;
        if (c->pendingAttach_ || ParentDigest(c->Object()) != c->parentChain_) {
            BuildFixtures(*c);
            continue;
        }
        RigidBody* rb = c->attachedBody_.Get();
        const Mat4 world = c->GetTransform().LocalToWorld();
        const Pose2 frame = rb != nullptr ? Pose2{rb->syncedPosition_, rb->syncedAngle_} : PoseOf(world);
        if (!c->ShapeMatchesBuilt() ||
            !ToFrame(world, frame).NearlyEquals(c->builtToBody_, kShapeTolerance)) {
            BuildFixtures(*c);
            continue;
        }
        if (rb == nullptr && c->fixedBody_ != nullptr &&
            (frame.position != c->fixedPosition_ || frame.angle != c->fixedAngle_)) {
            PlaceFixed(*c, frame);
        }
        bool refiltered = false;
        if (c->trigger != c->builtTrigger_) {
            for (b2Fixture* f : c->fixtures_) f->SetSensor(c->trigger);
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
}

void PhysicsWorld::SyncTransforms() {
    ResolvePending();
    SyncBodies();
    SyncColliders();
    SyncJoints();
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::OnPhysicsStep(float step) {
    ++stepIndex_;
    SyncTransforms();
    for (auto& h : bodies_) {
        if (RigidBody* rb = h.Get(); rb != nullptr && rb->body_ != nullptr) {
            const b2Vec2 p = rb->body_->GetPosition();
            rb->stepStartPosition_ = {p.x, p.y};
            rb->stepStartAngle_ = rb->body_->GetAngle();
        }
    }
    world_->Step(step, 8, 3);
    WriteBack();
    GatherContacts();
    DispatchEvents();
    lastRays_ = std::move(rays_);
    rays_.clear();
    lastCircles_ = std::move(circles_);
    circles_.clear();
}

void PhysicsWorld::WriteBack() {
    // Parents first, so a child's world pose is written under its parent's new one.
    std::vector<std::pair<int, RigidBody*>> order;
    order.reserve(bodies_.size());
    for (auto& h : bodies_) {
        RigidBody* rb = h.Get();
        if (rb == nullptr || rb->body_ == nullptr) continue;
        int depth = 0;
        for (const GameObject* p = rb->Object().Parent(); p != nullptr; p = p->Parent()) ++depth;
        order.emplace_back(depth, rb);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, rb] : order) {
        b2Body* b = rb->body_;
        const b2Vec2 p = b->GetPosition();
        const float angle = b->GetAngle();
        const b2Vec2 v = b->GetLinearVelocity();
        rb->velocity = {v.x, v.y};
        rb->syncedVelocity_ = rb->velocity;
        rb->angularVelocity = b->GetAngularVelocity() * kRad2Deg;
        rb->syncedAngularVelocity_ = rb->angularVelocity;
        const bool moved = p.x != rb->stepStartPosition_.x || p.y != rb->stepStartPosition_.y;
        const bool turned = angle != rb->stepStartAngle_;
        if (!moved && !turned) continue;
        Transform& t = rb->GetTransform();
        if (moved) t.SetPosition({p.x, p.y, t.Position().z});
        if (turned) {
            // Turn about the world z axis, so a mirrored object stays mirrored.
            const float delta = (angle - rb->stepStartAngle_) * kRad2Deg;
            t.SetRotation(Quat::AxisAngle({0, 0, 1}, delta) * t.Rotation());
        }
        const Pose2 now = PoseOf(t.LocalToWorld());
        rb->syncedPosition_ = now.position;
        rb->syncedAngle_ = now.angle;
    }
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::AddJoint(DistanceJoint& j) {
    if (j.registered_) return;
    j.registered_ = true;
    joints_.emplace_back(&j);
    RebuildJoint(j);
}

void PhysicsWorld::RemoveJoint(DistanceJoint& j) {
    if (!j.registered_) return;
    if (j.joint_ != nullptr) world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    if (j.anchorBody_ != nullptr) world_->DestroyBody(j.anchorBody_);
    j.anchorBody_ = nullptr;
    j.registered_ = false;
    std::erase_if(joints_,
                  [&](const Handle<DistanceJoint>& h) { return h.Get() == &j || h.Get() == nullptr; });
}

void PhysicsWorld::RebuildJoint(DistanceJoint& j) {
    // Box2D joints cannot change their bodies: a new anchor means a new joint.
    if (j.joint_ != nullptr) world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    if (j.anchorBody_ != nullptr) world_->DestroyBody(j.anchorBody_);
    j.anchorBody_ = nullptr;
    j.builtOwn_.Reset();
    j.builtConnected_ = j.connectedBody;
    j.builtConnectedId_ = j.connectedBody.Id();
    j.builtDistance_ = j.distance;
    j.builtAnchor_ = j.anchor;
    j.builtConnectedAnchor_ = j.connectedAnchor;
    j.builtMaxOnly_ = j.maxDistanceOnly;

    RigidBody* own = j.Object().GetComponent<RigidBody>();
    if (own == nullptr || own->body_ == nullptr) return;
    b2Body* other = nullptr;
    b2Vec2 otherWorld;
    if (j.connectedBody.Id() == 0) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B2(j.connectedAnchor);
        j.anchorBody_ = world_->CreateBody(&def);
        other = j.anchorBody_;
        otherWorld = B2(j.connectedAnchor);
    } else {
        RigidBody* target = j.connectedBody.Get();
        if (target == nullptr || target->body_ == nullptr || target == own) return;  // gone, or away for now
        other = target->body_;
        otherWorld = B2(target->GetTransform().TransformPoint(j.connectedAnchor).XY());
    }
    const b2Vec2 ownWorld = B2(own->GetTransform().TransformPoint(j.anchor).XY());
    b2DistanceJointDef def;
    def.bodyA = own->body_;
    def.bodyB = other;
    def.localAnchorA = own->body_->GetLocalPoint(ownWorld);
    def.localAnchorB = other->GetLocalPoint(otherWorld);
    const float length = std::max(j.distance, b2_linearSlop);
    def.length = length;
    def.maxLength = length;
    def.minLength = j.maxDistanceOnly ? 0.0f : length;
    def.stiffness = 0;
    def.damping = 0;
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&j);
    j.joint_ = world_->CreateJoint(&def);
    j.builtOwn_ = own;
    own->body_->SetAwake(true);
}

void PhysicsWorld::SyncJoints() {
    for (auto& h : joints_) {
        DistanceJoint* j = h.Get();
        if (j == nullptr || !j->registered_) continue;
        const bool changed = j->connectedBody.Id() != j->builtConnectedId_ ||
                             j->distance != j->builtDistance_ || j->anchor != j->builtAnchor_ ||
                             j->connectedAnchor != j->builtConnectedAnchor_ ||
                             j->maxDistanceOnly != j->builtMaxOnly_;
        if (changed || (j->joint_ == nullptr && jointsDirty_)) RebuildJoint(*j);
    }
    jointsDirty_ = false;
}

// ---------------------------------------------------------------- layer rules

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return ((collideRows_[a] >> b) & 1u) != 0;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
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
        if (RigidBody* rb = h.Get(); rb != nullptr && rb->body_ != nullptr) rb->body_->SetAwake(true);
    }
}

void PhysicsWorld::SetIgnorePair(Collider& a, Collider& b, bool ignore) {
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
    return LayersCollide(a.builtLayer_, b.builtLayer_) && !IgnoresPair(a, b);
}

// ---------------------------------------------------------------- installing

void InstallPhysics(Runtime& runtime) {
    if (runtime.GetSystem<PhysicsWorld>() != nullptr) return;
    runtime.AddSystem<PhysicsWorld>(runtime.project);
}

}  // namespace engine
