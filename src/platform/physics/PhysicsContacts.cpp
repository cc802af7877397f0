// Contacts and overlaps: which pairs of colliders touch after a step, and the Enter, Stay and Exit
// callbacks that follow from it.
#include <algorithm>

#include <box2d/box2d.h>

#include "platform/object/GameObject.hpp"
#include "platform/physics/Box2DConvert.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

namespace engine {

namespace {

// The fixture's user data holds its collider's address; the gathering loops skip fixtures where it
// is null.
Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

}  // namespace

// Creates the pair or refreshes it for this step. The collider with the lower serial is stored as
// a, whichever order the caller uses: serials 7 and 3 give a = 3 and b = 7.
PhysicsWorld::Pair& PhysicsWorld::NotePair(Collider& a, Collider& b, bool solid) {
    const PairKey key = KeyOf(a.serial_, b.serial_);
    auto [it, fresh] = pairs_.try_emplace(key);
    Pair& p = it->second;
    if (fresh) {
        const bool aFirst = a.serial_ < b.serial_;
        p.a = aFirst ? &a : &b;
        p.b = aFirst ? &b : &a;
        // firstStep later tells Enter from Stay. The fresh generation tells this touch from an
        // earlier one under the same key, so events queued for the old touch do not reach the new
        // one.
        p.firstStep = stepIndex_;
        p.generation = ++nextGeneration_;
        ++a.pairCount_;
        ++b.pairCount_;
    }
    // Clears the previous step's points on the first note of a step. Further contacts of the same
    // pair, as between colliders with several fixtures, then add to the list instead of wiping it.
    if (p.lastStep != stepIndex_) p.points.clear();
    p.lastStep = stepIndex_;
    p.solid = solid;
    return p;
}

void PhysicsWorld::GatherContacts() {
    for (b2Contact* k = world_->GetContactList(); k != nullptr; k = k->GetNext()) {
        // Box2D keeps a contact as soon as two bounding boxes overlap, so being in the list does
        // not yet mean touching.
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        b2Fixture* fa = k->GetFixtureA();
        b2Fixture* fb = k->GetFixtureB();
        Collider* ca = ColliderOf(fa);
        Collider* cb = ColliderOf(fb);
        if (ca == nullptr || cb == nullptr || ca == cb) continue;
        const bool solid = !fa->IsSensor() && !fb->IsSensor();
        Pair& p = NotePair(*ca, *cb, solid);
        if (!solid) continue;
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to fixture B; the pair keeps it from a to b.
        Vec2 n{wm.normal.x, wm.normal.y};
        // If fixture A belongs to the pair's b, the normal is turned round: (0, 1) is stored as
        // (0, -1).
        if (p.a.Get() != ca) n = -n;
        for (int32 i = 0; i < k->GetManifold()->pointCount; ++i) {
            p.points.push_back({{wm.points[i].x, wm.points[i].y}, n, wm.separations[i]});
        }
    }
    // Has to run before the events are built, or the overlaps it notes would look ended and get an
    // Exit.
    GatherStillOverlaps();

    events_.clear();
    for (auto& [key, p] : pairs_) {
        if (p.exiting) continue;
        // A pair first noted in step 10, noted again in 11 and absent in 12 yields Enter, Stay and
        // Exit.
        if (p.lastStep == stepIndex_) {
            events_.push_back({p.firstStep == stepIndex_ ? Phase::Enter : Phase::Stay, key, p.generation});
        } else {
            // From here IsTouching answers false for the pair, and the check above keeps a second
            // Exit from being queued.
            p.exiting = true;
            events_.push_back({Phase::Exit, key, p.generation});
        }
    }
    // Sorts by phase, then by the lower and the higher serial, so the callback order does not hang
    // on how pairs_ is walked.
    std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        if (x.phase != y.phase) return x.phase < y.phase;
        if (x.key.low != y.key.low) return x.key.low < y.key.low;
        return x.key.high < y.key.high;
    });
}

// Box2D makes no contacts between two bodies that are not dynamic, so triggers on kinematic bodies
// and fixed triggers touched by kinematic bodies are found here, with the same overlap test Box2D
// uses for its own sensors.
void PhysicsWorld::GatherStillOverlaps() {
    // Collects the fixtures a box query reports; returning true tells Box2D to go on searching.
    struct Finder final : b2QueryCallback {
        std::vector<b2Fixture*>& found;
        explicit Finder(std::vector<b2Fixture*>& into) : found(into) {}
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } finder(found_);
    // A solid fixture can only overlap sensors here. Those the tree's box query would find for it
    // (their fat boxes overlap the fixture's box, tested as the tree does) lie within the box of all
    // the solid kinematic fixtures, so the sensors are sifted once against that box, and each
    // fixture tests only the few left.
    bool anySolid = false;
    b2AABB reach;
    reach.lowerBound.SetZero();
    reach.upperBound.SetZero();
    for (auto& h : bodies_) {
        RigidBody* rb = h.Get();
        if (rb == nullptr || rb->body_ == nullptr || rb->body_->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* f = rb->body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                if (anySolid) {
                    reach.Combine(f->GetAABB(i));
                } else {
                    // The first box replaces the zero box instead of joining it, which would
                    // stretch reach to the world's origin.
                    reach = f->GetAABB(i);
                    anySolid = true;
                }
            }
        }
    }
    nearSensors_.clear();
    if (anySolid) {
        if (!stillSensorsKnown_) GatherStillSensors();
        const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
        for (const StillSensor& s : stillSensors_) {
            const box2d::FatBox fat = box2d::FatBoxOf(broadPhase, s.leaf);
            // The fat box is copied along, so the loop over solid fixtures below need not look it
            // up in the tree again.
            if (box2d::Overlaps(fat, reach)) nearSensors_.push_back({s.fixture, s.leaf, fat.low, fat.high});
        }
    }
    for (auto& h : bodies_) {
        RigidBody* rb = h.Get();
        if (rb == nullptr || rb->body_ == nullptr || rb->body_->GetType() != b2_kinematicBody) continue;
        b2Body* body = rb->body_;
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            Collider* ca = ColliderOf(f);
            finder.found.clear();
            // A sensor may overlap solids and sensors alike, so it asks the whole tree; a solid
            // fixture gets by with the sifted sensors.
            if (f->IsSensor()) {
                for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                    world_->QueryAABB(&finder, f->GetAABB(i));
            } else {
                for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                    const b2AABB& box = f->GetAABB(i);
                    for (const StillSensor& s : nearSensors_) {
                        if (box2d::Overlaps({s.low, s.high}, box)) finder.found.push_back(s.fixture);
                    }
                }
            }
            // A fixture with several child shapes can be found more than once; sorting puts the
            // repeats side by side for unique to drop.
            std::sort(finder.found.begin(), finder.found.end());
            finder.found.erase(std::unique(finder.found.begin(), finder.found.end()), finder.found.end());
            for (b2Fixture* g : finder.found) {
                b2Body* other = g->GetBody();
                // Pairs with a dynamic body are left to Box2D's own contacts, which GatherContacts
                // has already read.
                if (other == body || other->GetType() == b2_dynamicBody) continue;
                if (!f->IsSensor() && !g->IsSensor()) continue;
                Collider* cb = ColliderOf(g);
                if (cb == nullptr || cb == ca) continue;
                // Two kinematic bodies meet twice in this loop; the earlier collider speaks for both.
                if (other->GetType() == b2_kinematicBody && ca->serial_ > cb->serial_) continue;
                if (!ShouldCollide(*ca, *cb)) continue;
                bool touching = false;
                // Chains have one child per edge, so children are tested against each other until
                // the first overlap.
                for (int32 i = 0; i < f->GetShape()->GetChildCount() && !touching; ++i) {
                    for (int32 j = 0; j < g->GetShape()->GetChildCount() && !touching; ++j) {
                        touching = b2TestOverlap(f->GetShape(), i, g->GetShape(), j, body->GetTransform(),
                                                 other->GetTransform());
                    }
                }
                if (touching) NotePair(*ca, *cb, false);
            }
        }
    }
}

// Lists the sensor shapes on bodies that are not dynamic. The box corners stay blank, since
// GatherStillOverlaps reads the current box through the leaf each time; the list is reused until
// stillSensorsKnown_ is cleared.
void PhysicsWorld::GatherStillSensors() {
    stillSensors_.clear();
    stillSensorsKnown_ = true;
    for (auto& h : colliders_) {
        Collider* c = h.Get();
        if (c == nullptr) continue;
        for (b2Fixture* f : c->fixtures_) {
            if (!f->IsSensor() || f->GetBody()->GetType() == b2_dynamicBody) continue;
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                stillSensors_.push_back({f, box2d::LeafOf(*f, i), {}, {}});
        }
    }
}

// Undoes the counting of NotePair and must run once per erased pair. A collider that is already
// gone has no count left to lower.
void PhysicsWorld::ForgetPair(const Pair& p) {
    if (Collider* a = p.a.Get()) --a->pairCount_;
    if (Collider* b = p.b.Get()) --b->pairCount_;
}

void PhysicsWorld::DispatchEvents() {
    // Swapped into a second list that keeps its room: the callbacks cannot start another step.
    dispatching_.swap(events_);
    events_.clear();
    for (const Event& ev : dispatching_) {
        auto it = pairs_.find(ev.key);
        // An earlier callback in this list may have ended the pair, or ended it and let a new one
        // take its key; the event is then dropped.
        if (it == pairs_.end() || it->second.generation != ev.generation) continue;
        Pair& p = it->second;
        if (ev.phase == Phase::Exit) {
            if (!p.exiting) continue;
            // The pair is taken out of the map before anyone is told, so the callbacks already
            // find it ended and cannot pull it away under Deliver.
            Pair gone = std::move(p);
            pairs_.erase(it);
            ForgetPair(gone);
            gone.points.clear();  // the touch is over
            Deliver(Phase::Exit, ev.key, ev.generation, gone.a, gone.b, gone.solid, gone.points, false,
                    false);
        } else {
            if (p.exiting) continue;
            // Handles and points are copied out because a callback can erase the pair, which would
            // leave p dangling while Deliver still reads its arguments.
            const Handle<Collider> a = p.a;
            const Handle<Collider> b = p.b;
            deliveredPoints_.assign(p.points.begin(), p.points.end());
            p.points.clear();
            Deliver(ev.phase, ev.key, ev.generation, a, b, p.solid, deliveredPoints_, false, false);
        }
    }
    dispatching_.clear();
}

// Ends c's pairs at once instead of waiting for the next step, telling them in ascending order of
// the other collider's serial.
void PhysicsWorld::EndPairsOf(Collider& c) {
    if (c.pairCount_ <= 0 || c.serial_ == 0) return;
    // Keys are gathered first, as the callbacks below may change pairs_ and break a running walk
    // over it. A pair that such a callback has already ended is skipped when looked up again.
    std::vector<std::pair<std::uint64_t, PairKey>> mine;
    for (const auto& [key, p] : pairs_) {
        if (key.low == c.serial_)
            mine.emplace_back(key.high, key);
        else if (key.high == c.serial_)
            mine.emplace_back(key.low, key);
    }
    std::sort(mine.begin(), mine.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [otherSerial, key] : mine) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        Pair gone = std::move(it->second);
        pairs_.erase(it);
        ForgetPair(gone);
        // Marks c's side alone as leaving, so its switched-off components still hear the Exit
        // while the other side follows the usual rule.
        const bool cIsA = key.low == c.serial_;
        gone.points.clear();
        Deliver(Phase::Exit, key, gone.generation, gone.a, gone.b, gone.solid, gone.points, cIsA, !cIsA);
    }
    c.pairCount_ = 0;
}

// Tells a first, then b. The handles are read again in between because a's callback may destroy
// either collider. If it ended the pair, b gets no late Enter or Stay; an Exit goes on regardless,
// since its pair was erased beforehand.
void PhysicsWorld::Deliver(Phase phase, const PairKey& key, std::uint64_t generation,
                           const Handle<Collider>& a, const Handle<Collider>& b, bool solid,
                           const std::vector<ContactPoint>& points, bool aLeaving, bool bLeaving) {
    auto stillOn = [&] {
        if (phase == Phase::Exit) return true;
        auto it = pairs_.find(key);
        return it != pairs_.end() && it->second.generation == generation;
    };
    Collider* ca = a.Get();
    Collider* cb = b.Get();
    if (ca == nullptr || cb == nullptr) return;
    DeliverTo(phase, *ca, *cb, solid, points, true, aLeaving);
    ca = a.Get();
    cb = b.Get();
    if (ca == nullptr || cb == nullptr || !stillOn()) return;
    DeliverTo(phase, *cb, *ca, solid, points, false, bLeaving);
}

void PhysicsWorld::DeliverTo(Phase phase, Collider& self, Collider& other, bool solid,
                             const std::vector<ContactPoint>& points, bool selfIsA, bool leaving) {
    // A side that is leaving the world hears its Exit even though its components are already
    // switched off by the deactivation that removed it.
    auto hears = [leaving](const Component& c) {
        return !c.IsDestroyed() && (c.IsActiveAndEnabled() || (leaving && c.Enabled() && c.HasBegun()));
    };
    // A callback may end other pairs, which delivers again from inside this call: each depth has
    // its own lists, kept from step to step.
    if (deliveryDepth_ == deliveries_.size()) deliveries_.push_back(std::make_unique<Delivery>());
    // The lists sit behind pointers, so this reference holds even if a nested delivery makes
    // deliveries_ grow.
    Delivery& d = *deliveries_[deliveryDepth_];
    // Lowers the depth again on every way out, the early returns included.
    struct Depth {
        std::size_t& depth;
        explicit Depth(std::size_t& at) : depth(at) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(deliveryDepth_);
    std::vector<Component*>& listeners = d.listeners;
    listeners.clear();
    // Listeners are collected up front because a callback may change the object's component list;
    // each is asked again before its call, as an earlier one may have switched it off.
    for (const auto& sp : self.Object().Components()) {
        if (hears(*sp)) listeners.push_back(sp.get());
    }
    if (listeners.empty()) return;

    if (!solid) {
        for (Component* c : listeners) {
            if (!hears(*c) || self.IsDestroyed() || other.IsDestroyed()) continue;
            switch (phase) {
                case Phase::Enter:
                    HookAccess::OverlapEnter(*c, other);
                    break;
                case Phase::Stay:
                    HookAccess::OverlapStay(*c, other);
                    break;
                case Phase::Exit:
                    HookAccess::OverlapExit(*c, other);
                    break;
            }
        }
        return;
    }

    // The contact is reused from delivery to delivery, so every field is written anew and no old
    // points or pointers remain.
    Contact& k = d.contact;
    k.normal = {};
    k.points.clear();
    k.collider = &self;
    k.otherCollider = &other;
    k.otherObject = &other.Object();
    k.rigidbody = self.AttachedRigidBody();
    k.otherRigidBody = other.AttachedRigidBody();
    for (const ContactPoint& p : points) {
        // Stored from a towards b; each side gets the normal pointing at itself.
        k.points.push_back({p.point, selfIsA ? -p.normal : p.normal, p.separation});
    }
    if (!k.points.empty()) k.normal = k.points.front().normal;
    // A side without a body counts as standing still: a body moving at (3, 0) into a fixed wall
    // sees a relative velocity of (-3, 0).
    const Vec2 vSelf = k.rigidbody != nullptr ? k.rigidbody->velocity : Vec2{};
    const Vec2 vOther = k.otherRigidBody != nullptr ? k.otherRigidBody->velocity : Vec2{};
    k.relativeVelocity = vOther - vSelf;
    for (Component* c : listeners) {
        if (!hears(*c) || self.IsDestroyed() || other.IsDestroyed()) continue;
        switch (phase) {
            case Phase::Enter:
                HookAccess::ContactEnter(*c, k);
                break;
            case Phase::Stay:
                HookAccess::ContactStay(*c, k);
                break;
            case Phase::Exit:
                HookAccess::ContactExit(*c, k);
                break;
        }
    }
}

// Answers from the pairs of the last gathering, solid contacts and overlaps alike, without testing
// shapes now. A collider with serial 0 touches nothing.
bool PhysicsWorld::IsTouching(const Collider& a, const Collider& b) const {
    if (a.serial_ == 0 || b.serial_ == 0) return false;
    auto it = pairs_.find(KeyOf(a.serial_, b.serial_));
    return it != pairs_.end() && !it->second.exiting;
}

}  // namespace engine
