// Casts, overlaps and debug outlines, and the Physics2D facade over the running world.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/object/GameObject.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

namespace engine {

namespace {

// Longest cast Box2D is asked for: an "endless" ray stops here.
constexpr float kLongestCast = 1e6f;
constexpr std::size_t kMaxRecorded = 8192;
// How far around a point the tree is asked for the colliders that may hold it.
constexpr float kStartReach = 1e-5f;

Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

bool InMask(const Collider& c, std::uint32_t mask) {
    const int layer = c.Object().layer;
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

RaycastHit MakeHit(Collider& c, Vec2 point, Vec2 normal, float distance, float length) {
    RaycastHit h;
    h.collider = &c;
    h.rigidbody = c.AttachedRigidBody();
    h.object = &c.Object();
    h.transform = h.rigidbody != nullptr ? &h.rigidbody->GetTransform() : &c.GetTransform();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.fraction = length > 0 ? distance / length : 0;
    return h;
}

struct Collect final : b2QueryCallback {
    std::vector<b2Fixture*>& found;
    explicit Collect(std::vector<b2Fixture*>& into) : found(into) {}
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

b2AABB BoxAround(Vec2 p, float r) {
    b2AABB box;
    box.lowerBound = {p.x - r, p.y - r};
    box.upperBound = {p.x + r, p.y + r};
    return box;
}

// Colliders (in the mask) whose area holds the point, in creation order, into out, from the
// fixtures a box query around it found, in the order it found them.
void CollidersAt(Vec2 p, std::uint32_t mask, const std::vector<b2Fixture*>& found,
                 std::vector<Collider*>& out) {
    out.clear();
    for (b2Fixture* f : found) {
        Collider* c = ColliderOf(f);
        if (c == nullptr || !InMask(*c, mask)) continue;
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (f->TestPoint({p.x, p.y})) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
}

// One hit per collider (its nearest), however many pieces its shape has; an equal distance keeps
// the piece met first.
void NoteHit(std::vector<RaycastHit>& hits, Collider& c, Vec2 point, Vec2 normal, float distance,
             float length) {
    for (RaycastHit& h : hits) {
        if (h.collider == &c) {
            if (distance < h.distance) h = MakeHit(c, point, normal, distance, length);
            return;
        }
    }
    hits.push_back(MakeHit(c, point, normal, distance, length));
}

void SortHits(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->Serial() < b.collider->Serial();
    });
}

// The box the world's tree tests a cast's nodes against, worked out as the tree does.
b2AABB SegmentBox(const b2Vec2& p1, const b2Vec2& p2) {
    const float maxFraction = 1.0f;
    const b2Vec2 t = p1 + maxFraction * (p2 - p1);
    b2AABB box;
    box.lowerBound = b2Min(p1, t);
    box.upperBound = b2Max(p1, t);
    return box;
}

struct Ray {
    Vec2 dir;
    float length = 0;
    bool cast = false;  // false: a point test only
};

Ray MakeRay(Vec2 direction, float distance) {
    Ray r;
    r.dir = direction.Normalized();
    float len = std::isnan(distance) ? 0.0f : std::min(distance, kLongestCast);
    r.length = len > 0 ? len : 0;
    r.cast = r.length > 0 && r.dir != Vec2{};
    return r;
}

// Collects the leaves a walk of the tree meets, in its order.
struct LeafList {
    std::vector<std::int32_t>& ids;
    bool QueryCallback(std::int32_t id) {
        ids.push_back(id);
        return true;
    }
};

// A segment's walk over a window of the tree's leaves, with the tests Box2D's own walk makes of
// each leaf: its fat box against the segment's box, then the box's distance from the ray's line.
// visit(proxy, input) hears each leaf that passes, in the window's order, and answers how far the
// ray reaches from then on: input.maxFraction to go on as it is, a smaller fraction to shorten the
// ray (and the box a leaf must touch) to it, as Box2D does after a hit, or below zero to stop.
template <class Visit>
void WalkSegment(const b2BroadPhase& tree, const std::vector<std::int32_t>& leaves, Vec2 origin, Vec2 end,
                 Visit&& visit) {
    b2RayCastInput input;
    input.p1 = {origin.x, origin.y};
    input.p2 = {end.x, end.y};
    input.maxFraction = 1.0f;
    b2Vec2 r = input.p2 - input.p1;
    r.Normalize();
    const b2Vec2 v = b2Cross(1.0f, r);
    const b2Vec2 absV = b2Abs(v);
    b2AABB segment = SegmentBox(input.p1, input.p2);
    for (std::int32_t id : leaves) {
        const b2AABB& fat = tree.GetFatAABB(id);
        if (!b2TestOverlap(fat, segment)) continue;
        const b2Vec2 centre = fat.GetCenter();
        const b2Vec2 extents = fat.GetExtents();
        const float separation = b2Abs(b2Dot(v, input.p1 - centre)) - b2Dot(absV, extents);
        if (separation > 0.0f) continue;
        const float reach = visit(*static_cast<const b2FixtureProxy*>(tree.GetUserData(id)), input);
        if (reach < 0.0f) return;
        if (reach != input.maxFraction) {
            input.maxFraction = reach;
            const b2Vec2 reached = input.p1 + reach * (input.p2 - input.p1);
            segment.lowerBound = b2Min(input.p1, reached);
            segment.upperBound = b2Max(input.p1, reached);
        }
    }
}

// How far a cast window reaches past the casts that asked for it, in world units: about what the
// hero's feelers and a walker's probes span.
constexpr float kWindowMargin = 2.0f;
constexpr std::size_t kMaxWindows = 8;

}  // namespace

const std::vector<std::int32_t>* PhysicsWorld::WindowAround(const Vec2& low, const Vec2& high) {
    for (std::size_t i = 0; i < windowCount_; ++i) {
        const CastWindow& w = windows_[i];
        if (w.low.x <= low.x && w.low.y <= low.y && high.x <= w.high.x && high.y <= w.high.y)
            return &w.leaves;
    }
    // Only finite boxes: the order argument above needs boxes that compare.
    if (windowCount_ == kMaxWindows || !std::isfinite(low.x) || !std::isfinite(low.y) ||
        !std::isfinite(high.x) || !std::isfinite(high.y))
        return nullptr;
    if (windows_.size() == windowCount_) windows_.emplace_back();
    CastWindow& w = windows_[windowCount_];
    w.low = {low.x - kWindowMargin, low.y - kWindowMargin};
    w.high = {high.x + kWindowMargin, high.y + kWindowMargin};
    if (!(w.low.x <= low.x && w.low.y <= low.y && high.x <= w.high.x && high.y <= w.high.y)) return nullptr;
    w.leaves.clear();
    b2AABB box;
    box.lowerBound = {w.low.x, w.low.y};
    box.upperBound = {w.high.x, w.high.y};
    LeafList leaves{w.leaves};
    world_->GetContactManager().m_broadPhase.Query(&leaves, box);
    ++windowCount_;
    return &w.leaves;
}

void PhysicsWorld::CollidersHolding(Vec2 p, std::uint32_t mask, std::vector<Collider*>& out) {
    // The buffers are the world's own, kept from cast to cast: the hero and every walker cast
    // several a step. The fixtures come as the tree's box query would report them (see below).
    queried_.clear();
    const b2AABB box = BoxAround(p, kStartReach);
    const b2BroadPhase& tree = world_->GetContactManager().m_broadPhase;
    if (const std::vector<std::int32_t>* window =
            WindowAround({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y})) {
        for (std::int32_t id : *window) {
            if (b2TestOverlap(tree.GetFatAABB(id), box))
                queried_.push_back(static_cast<b2FixtureProxy*>(tree.GetUserData(id))->fixture);
        }
    } else {
        Collect q(queried_);
        world_->QueryAABB(&q, box);
    }
    CollidersAt(p, mask, queried_, out);
}

void PhysicsWorld::RecordRay(Vec2 from, Vec2 to, const RaycastHit& hit) {
    if (recordCasts_ && rays_.size() < kMaxRecorded)
        rays_.push_back({from, to, hit.collider != nullptr, hit.point});
}

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    ResolvePending();
    const Ray ray = MakeRay(direction, distance);
    const auto mask = static_cast<std::uint32_t>(layerMask);
    RaycastHit best;
    if (mask != 0) {
        // One look into the tree (a cast window, as the whole casts use) for the start and the ray.
        GatherCastLeaves(std::span<const Vec2>(&origin, 1), ray.dir * ray.length, ray.cast);
        const b2BroadPhase& tree = world_->GetContactManager().m_broadPhase;
        Collider* first = nullptr;
        const b2AABB start = BoxAround(origin, kStartReach);
        for (std::int32_t id : leaves_) {
            if (!b2TestOverlap(tree.GetFatAABB(id), start)) continue;
            b2Fixture* f = static_cast<b2FixtureProxy*>(tree.GetUserData(id))->fixture;
            Collider* c = ColliderOf(f);
            // The earliest created collider holding the start is hit at distance 0.
            if (c == nullptr || !InMask(*c, mask) || (first != nullptr && first->Serial() <= c->Serial()))
                continue;
            if (f->TestPoint({origin.x, origin.y})) first = c;
        }
        if (first != nullptr) {
            best = MakeHit(*first, origin, -ray.dir, 0, ray.length);
        } else if (ray.cast) {
            // Box2D's own cast, leaf by leaf in the order its walk meets them: each hit shortens the
            // ray (and the box a leaf must touch) to itself, a hit at the very start ends it. The
            // nearest piece wins, then the earlier collider.
            const Vec2 end = origin + ray.dir * ray.length;
            float fraction = 2;
            b2Vec2 normal(0.0f, 0.0f);
            WalkSegment(tree, leaves_, origin, end,
                        [&](const b2FixtureProxy& proxy, const b2RayCastInput& input) -> float {
                            Collider* c = ColliderOf(proxy.fixture);
                            if (c == nullptr || !InMask(*c, mask)) return input.maxFraction;
                            b2RayCastOutput met;
                            if (!proxy.fixture->RayCast(&met, input, proxy.childIndex))
                                return input.maxFraction;
                            const float t = met.fraction;
                            if (t < fraction || (t == fraction && c->Serial() < first->Serial())) {
                                first = c;
                                normal = met.normal;
                                fraction = t;
                            }
                            return t == 0.0f ? -1.0f : t;
                        });
            if (first != nullptr) {
                const b2Vec2 p1(origin.x, origin.y);
                const b2Vec2 p2(end.x, end.y);
                const b2Vec2 point = (1.0f - fraction) * p1 + fraction * p2;
                best = MakeHit(*first, {point.x, point.y}, {normal.x, normal.y}, fraction * ray.length,
                               ray.length);
            }
        }
    }
    RecordRay(origin, origin + ray.dir * ray.length, best);
    return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    ResolvePending();
    const Ray ray = MakeRay(direction, distance);
    const auto mask = static_cast<std::uint32_t>(layerMask);
    std::vector<RaycastHit> hits;
    if (mask != 0) {
        CollidersHolding(origin, mask, inside_);
        for (Collider* c : inside_) hits.push_back(MakeHit(*c, origin, -ray.dir, 0, ray.length));
        if (ray.cast) {
            struct All final : b2RayCastCallback {
                std::uint32_t mask = 0;
                std::vector<RaycastHit>* hits = nullptr;
                float length = 0;
                float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
                    Collider* c = ColliderOf(f);
                    if (c == nullptr || !InMask(*c, mask)) return -1;
                    NoteHit(*hits, *c, {p.x, p.y}, {n.x, n.y}, t * length, length);
                    return 1;
                }
            } all;
            all.mask = mask;
            all.hits = &hits;
            all.length = ray.length;
            const Vec2 end = origin + ray.dir * ray.length;
            world_->RayCast(&all, {origin.x, origin.y}, {end.x, end.y});
        }
        SortHits(hits);
    }
    RecordRay(origin, origin + ray.dir * ray.length, hits.empty() ? RaycastHit{} : hits.front());
    return hits;
}

void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask,
                              std::vector<RaycastHit>& hits) {
    // A ray on its own, answered from one look into the tree as well (the walkers probe with it).
    RaycastAllSideBySide(std::span<const Vec2>(&origin, 1), direction, distance, layerMask,
                         std::span<std::vector<RaycastHit>>(&hits, 1));
}

void PhysicsWorld::GatherCastLeaves(std::span<const Vec2> origins, Vec2 reach, bool cast) {
    const b2BroadPhase& tree = world_->GetContactManager().m_broadPhase;
    // One look into the world's tree over the area every ray and start test of the rays covers, in
    // place of two walks of it per ray. The leaves come in the order any walk of the tree meets
    // them, so each ray sees its pieces in the order its own cast would report them, and the tests
    // a cast makes of a leaf are made the same way.
    leaves_.clear();
    if (origins.empty()) return;
    b2AABB area = BoxAround(origins.front(), kStartReach);
    for (Vec2 origin : origins) {
        area.Combine(BoxAround(origin, kStartReach));
        if (cast) {
            const Vec2 end = origin + reach;
            area.Combine(SegmentBox({origin.x, origin.y}, {end.x, end.y}));
        }
    }
    // A walk that skips the parts of the tree away from a box meets the rest in the same order,
    // so the leaves a window holds that touch the area are those a walk over the area meets, in
    // the order it meets them.
    if (const std::vector<std::int32_t>* window =
            WindowAround({area.lowerBound.x, area.lowerBound.y}, {area.upperBound.x, area.upperBound.y})) {
        for (std::int32_t id : *window) {
            if (b2TestOverlap(tree.GetFatAABB(id), area)) leaves_.push_back(id);
        }
    } else {
        LeafList leaves{leaves_};
        tree.Query(&leaves, area);
    }
}

RaycastHit PhysicsWorld::CastSolid(Vec2 origin, Vec2 direction, float distance, int layerMask,
                                   bool anySolid) {
    if (recordCasts_) {
        // The overlay draws each cast to its nearest hit of any kind: the whole cast answers then.
        RaycastAllSideBySide(std::span<const Vec2>(&origin, 1), direction, distance, layerMask,
                             std::span<std::vector<RaycastHit>>(&solidHits_, 1));
        for (const RaycastHit& h : solidHits_) {
            if (!h.collider->trigger) return h;
        }
        return {};
    }
    ResolvePending();
    const Ray ray = MakeRay(direction, distance);
    const auto mask = static_cast<std::uint32_t>(layerMask);
    if (mask == 0) return {};
    // The same leaves, window and tests as the whole cast (RaycastAllSideBySide), so the answer is
    // its first solid hit; it only keeps the best one met so far instead of every collider's.
    GatherCastLeaves(std::span<const Vec2>(&origin, 1), ray.dir * ray.length, ray.cast);
    const b2BroadPhase& tree = world_->GetContactManager().m_broadPhase;
    auto solid = [mask](const Collider* c) { return c != nullptr && !c->trigger && InMask(*c, mask); };
    Collider* best = nullptr;
    RaycastHit hit;
    const b2AABB start = BoxAround(origin, kStartReach);
    for (std::int32_t id : leaves_) {
        if (!b2TestOverlap(tree.GetFatAABB(id), start)) continue;
        b2Fixture* f = static_cast<b2FixtureProxy*>(tree.GetUserData(id))->fixture;
        Collider* c = ColliderOf(f);
        // Colliders holding the start are hit at distance 0; the earliest created comes first.
        if (!solid(c) || (best != nullptr && best->Serial() <= c->Serial())) continue;
        if (!f->TestPoint({origin.x, origin.y})) continue;
        best = c;
        hit = MakeHit(*c, origin, -ray.dir, 0, ray.length);
        if (anySolid) return hit;
    }
    if (!ray.cast) return hit;
    const Vec2 end = origin + ray.dir * ray.length;
    WalkSegment(
        tree, leaves_, origin, end, [&](const b2FixtureProxy& proxy, const b2RayCastInput& input) -> float {
            Collider* c = ColliderOf(proxy.fixture);
            if (!solid(c)) return input.maxFraction;
            b2RayCastOutput met;
            if (!proxy.fixture->RayCast(&met, input, proxy.childIndex)) return input.maxFraction;
            const float t = met.fraction;
            const float d = t * ray.length;
            // Nearest first, then the earlier collider; a collider's piece met first keeps an equal
            // distance, as the whole cast's list has it.
            if (best != nullptr && !(d < hit.distance || (d == hit.distance && c->Serial() < best->Serial())))
                return input.maxFraction;
            const b2Vec2 point = (1.0f - t) * input.p1 + t * input.p2;
            best = c;
            hit = MakeHit(*c, {point.x, point.y}, {met.normal.x, met.normal.y}, d, ray.length);
            return anySolid ? -1.0f : input.maxFraction;
        });
    return hit;
}

void PhysicsWorld::RaycastAllSideBySide(std::span<const Vec2> origins, Vec2 direction, float distance,
                                        int layerMask, std::span<std::vector<RaycastHit>> hits) {
    ResolvePending();
    const Ray ray = MakeRay(direction, distance);
    const auto mask = static_cast<std::uint32_t>(layerMask);
    const b2BroadPhase& tree = world_->GetContactManager().m_broadPhase;
    leaves_.clear();
    if (mask != 0) GatherCastLeaves(origins, ray.dir * ray.length, ray.cast);
    for (std::size_t i = 0; i < origins.size() && i < hits.size(); ++i) {
        const Vec2 origin = origins[i];
        std::vector<RaycastHit>& out = hits[i];
        out.clear();
        if (mask != 0) {
            // Colliders holding the start, as a point test of the tree finds them.
            inside_.clear();
            const b2AABB start = BoxAround(origin, kStartReach);
            for (std::int32_t id : leaves_) {
                if (!b2TestOverlap(tree.GetFatAABB(id), start)) continue;
                b2Fixture* f = static_cast<b2FixtureProxy*>(tree.GetUserData(id))->fixture;
                Collider* c = ColliderOf(f);
                if (c == nullptr || !InMask(*c, mask)) continue;
                if (std::find(inside_.begin(), inside_.end(), c) != inside_.end()) continue;
                if (f->TestPoint({origin.x, origin.y})) inside_.push_back(c);
            }
            std::sort(inside_.begin(), inside_.end(),
                      [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
            for (Collider* c : inside_) out.push_back(MakeHit(*c, origin, -ray.dir, 0, ray.length));
            if (ray.cast) {
                const Vec2 end = origin + ray.dir * ray.length;
                WalkSegment(tree, leaves_, origin, end,
                            [&](const b2FixtureProxy& proxy, const b2RayCastInput& input) -> float {
                                b2RayCastOutput met;
                                if (!proxy.fixture->RayCast(&met, input, proxy.childIndex))
                                    return input.maxFraction;
                                Collider* c = ColliderOf(proxy.fixture);
                                if (c == nullptr || !InMask(*c, mask)) return input.maxFraction;
                                const float t = met.fraction;
                                const b2Vec2 point = (1.0f - t) * input.p1 + t * input.p2;
                                NoteHit(out, *c, {point.x, point.y}, {met.normal.x, met.normal.y},
                                        t * ray.length, ray.length);
                                return input.maxFraction;
                            });
            }
            SortHits(out);
        }
        RecordRay(origin, origin + ray.dir * ray.length, out.empty() ? RaycastHit{} : out.front());
    }
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, int layerMask,
                                                      bool firstOnly) {
    ResolvePending();
    const auto mask = static_cast<std::uint32_t>(layerMask);
    std::vector<Collider*> out;
    if (mask != 0) {
        if (!(radius > 0) || !std::isfinite(radius)) {
            CollidersHolding(center, mask, out);
        } else {
            queried_.clear();
            Collect q(queried_);
            world_->QueryAABB(&q, BoxAround(center, radius));
            b2CircleShape probe;
            probe.m_p = {center.x, center.y};
            probe.m_radius = 0;
            b2DistanceProxy probeProxy;
            probeProxy.Set(&probe, 0);
            for (b2Fixture* f : q.found) {
                Collider* c = ColliderOf(f);
                if (c == nullptr || !InMask(*c, mask)) continue;
                if (std::find(out.begin(), out.end(), c) != out.end()) continue;
                // Exact distance to the shape's core: Box2D's own overlap test counts its polygon skin.
                const b2Shape* shape = f->GetShape();
                const float skin = shape->GetType() == b2Shape::e_circle ? shape->m_radius : 0.0f;
                bool touching = false;
                for (int32 i = 0; i < f->GetShape()->GetChildCount() && !touching; ++i) {
                    b2DistanceInput in;
                    in.proxyA = probeProxy;
                    in.proxyB.Set(shape, i);
                    in.transformA.SetIdentity();
                    in.transformB = f->GetBody()->GetTransform();
                    in.useRadii = false;
                    b2SimplexCache cache;
                    cache.count = 0;
                    b2DistanceOutput res;
                    b2Distance(&res, &cache, &in);
                    touching = res.distance <= radius + skin;
                }
                if (touching) out.push_back(c);
            }
            std::sort(out.begin(), out.end(),
                      [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
        }
    }
    if (firstOnly && out.size() > 1) out.resize(1);
    if (recordCasts_ && circles_.size() < kMaxRecorded)
        circles_.push_back({center, std::max(radius, 0.0f), !out.empty()});
    return out;
}

bool PhysicsWorld::TestPoint(const Collider& c, Vec2 point) const {
    for (b2Fixture* f : c.fixtures_) {
        if (f->TestPoint({point.x, point.y})) return true;
    }
    return false;
}

std::vector<DebugOutline> PhysicsWorld::Outlines() const {
    std::vector<DebugOutline> out;
    for (const auto& h : colliders_) {
        Collider* c = h.Get();
        if (c == nullptr || c->body_ == nullptr) continue;
        const b2Body* body = c->body_;
        const b2Transform& xf = body->GetTransform();
        for (b2Fixture* f : c->fixtures_) {
            DebugOutline o;
            o.collider = c;
            o.trigger = f->IsSensor();
            o.hasBody = c->AttachedRigidBody() != nullptr;
            o.dynamic = body->GetType() == b2_dynamicBody;
            o.awake = body->IsAwake();
            const b2Shape* s = f->GetShape();
            switch (s->GetType()) {
                case b2Shape::e_polygon: {
                    const auto* p = static_cast<const b2PolygonShape*>(s);
                    for (int32 i = 0; i < p->m_count; ++i) {
                        b2Vec2 v = b2Mul(xf, p->m_vertices[i]);
                        o.points.push_back({v.x, v.y});
                    }
                    break;
                }
                case b2Shape::e_circle: {
                    const auto* cs = static_cast<const b2CircleShape*>(s);
                    const b2Vec2 centre = b2Mul(xf, cs->m_p);
                    constexpr int kSides = 24;
                    for (int i = 0; i < kSides; ++i) {
                        const float a = 2 * kPi * static_cast<float>(i) / kSides;
                        o.points.push_back(
                            {centre.x + cs->m_radius * std::cos(a), centre.y + cs->m_radius * std::sin(a)});
                    }
                    break;
                }
                case b2Shape::e_edge: {
                    const auto* e = static_cast<const b2EdgeShape*>(s);
                    const b2Vec2 a = b2Mul(xf, e->m_vertex1);
                    const b2Vec2 b = b2Mul(xf, e->m_vertex2);
                    o.points = {{a.x, a.y}, {b.x, b.y}};
                    o.closed = false;
                    break;
                }
                default:
                    continue;
            }
            out.push_back(std::move(o));
        }
    }
    return out;
}

// ---------------------------------------------------------------- the facade

bool Physics2D::Installed() {
    return PhysicsWorld::Current() != nullptr;
}

RaycastHit Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit{};
}

std::vector<RaycastHit> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr ? w->RaycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit>{};
}

void Physics2D::RaycastAll(std::span<const Vec2> origins, Vec2 direction, float distance, int layerMask,
                           std::span<std::vector<RaycastHit>> hits) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) {
        w->RaycastAllSideBySide(origins, direction, distance, layerMask, hits);
    } else {
        for (auto& h : hits) h.clear();
    }
}

void Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask,
                           std::vector<RaycastHit>& hits) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) {
        w->RaycastAll(origin, direction, distance, layerMask, hits);
    } else {
        hits.clear();
    }
}

bool Physics2D::RaycastHitsSolid(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr && w->CastSolid(origin, direction, distance, layerMask, true).collider != nullptr;
}

RaycastHit Physics2D::RaycastSolid(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr ? w->CastSolid(origin, direction, distance, layerMask, false) : RaycastHit{};
}

RaycastHit Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) {
    return Raycast(start, end - start, (end - start).Length(), layerMask);
}

std::vector<RaycastHit> Physics2D::LinecastAll(Vec2 start, Vec2 end, int layerMask) {
    return RaycastAll(start, end - start, (end - start).Length(), layerMask);
}

Collider* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (w == nullptr) return nullptr;
    auto found = w->OverlapCircleAll(center, radius, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr ? w->OverlapCircleAll(center, radius, layerMask, false) : std::vector<Collider*>{};
}

Collider* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    return OverlapCircle(point, 0, layerMask);
}

void Physics2D::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (w != nullptr && a != nullptr && b != nullptr && a != b) w->SetIgnorePair(*a, *b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider* a, const Collider* b) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr && a != nullptr && b != nullptr && w->IgnoresPair(*a, *b);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr && !w->LayersCollide(layerA, layerB);
}

Vec2 Physics2D::Gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (w == nullptr) return {};
    b2Vec2 g = w->World().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->World().SetGravity({gravity.x, gravity.y});
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

std::vector<DebugOutline> Physics2D::DebugOutlines() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr ? w->Outlines() : std::vector<DebugOutline>{};
}

void Physics2D::SetCastRecording(bool on) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetCastRecording(on);
}

std::vector<DebugRay> Physics2D::DebugRays() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr ? w->LastStepRays() : std::vector<DebugRay>{};
}

std::vector<DebugCircle> Physics2D::DebugCircles() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr ? w->LastStepCircles() : std::vector<DebugCircle>{};
}

}  // namespace engine
