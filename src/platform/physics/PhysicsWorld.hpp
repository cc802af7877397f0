#pragma once
// The physics system: one Box2D world, the bodies, colliders and joints of the live scenes, the
// layer rules, the contact and overlap book-keeping, and the queries behind Physics2D.
//
// Box2D may not be changed while it steps, so nothing of the game runs inside the step: contacts
// are read from the world after it and turned into callbacks then.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/System.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/ProjectSettings.hpp"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Collider;
class RigidBody;
class DistanceJoint;
class Component;

// A 2D pose: position and angle (radians) about z.
struct Pose2 {
    Vec2 position;
    float angle = 0;
};

class PhysicsWorld final : public System {
public:
    explicit PhysicsWorld(const ProjectSettings& project);
    ~PhysicsWorld() override;

    void Attach(Runtime& runtime) override;
    void OnPhysicsStep(float step) override;

    // The world that is running now, or none.
    [[nodiscard]] static PhysicsWorld* Current();

    [[nodiscard]] b2World& World() { return *world_; }
    [[nodiscard]] std::int64_t StepIndex() const { return stepIndex_; }

    // ---- membership (from the components' activation hooks) ----
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddJoint(DistanceJoint& joint);
    void RemoveJoint(DistanceJoint& joint);
    void RebuildJoint(DistanceJoint& joint);
    void ApplyBodyType(RigidBody& body);
    std::uint64_t SerialOf(Collider& collider);

    // Brings the world in line with the scene: bodies and fixed colliders to their transforms,
    // changed fields and shapes, re-parented colliders, joints.
    void SyncTransforms();

    // ---- layer rules ----
    [[nodiscard]] bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    void SetIgnorePair(Collider& a, Collider& b, bool ignore);
    [[nodiscard]] bool IgnoresPair(const Collider& a, const Collider& b) const;
    [[nodiscard]] bool ShouldCollide(const Collider& a, const Collider& b) const;

    // ---- queries (PhysicsQueries.cpp) ----
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask);
    void RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask,
                    std::vector<RaycastHit>& hits);
    void RaycastAllSideBySide(std::span<const Vec2> origins, Vec2 direction, float distance, int layerMask,
                              std::span<std::vector<RaycastHit>> hits);
    // The first hit of a collider that is no trigger in RaycastAll's answer, or a miss; anySolid:
    // any such hit, the first met, for a yes or no.
    RaycastHit CastSolid(Vec2 origin, Vec2 direction, float distance, int layerMask, bool anySolid);
    std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, int layerMask, bool firstOnly);
    [[nodiscard]] bool TestPoint(const Collider& collider, Vec2 point) const;
    [[nodiscard]] std::vector<DebugOutline> Outlines() const;
    [[nodiscard]] const std::vector<DebugRay>& LastStepRays() const { return lastRays_; }
    // Casts and circle tests are kept for the overlay only while it asks for them.
    void SetCastRecording(bool on) { recordCasts_ = on; }
    [[nodiscard]] bool CastRecording() const { return recordCasts_; }
    [[nodiscard]] const std::vector<DebugCircle>& LastStepCircles() const { return lastCircles_; }

    [[nodiscard]] bool IsTouching(const Collider& a, const Collider& b) const;

    // Pose of a transform as a body sees it, and the map from an object's local frame into a pose.
    static Pose2 PoseOf(const Mat4& world);
    static Affine2 ToFrame(const Mat4& world, const Pose2& frame);

private:
    struct PairKey {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<std::uint64_t>{}(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
        }
    };
    // A touching pair of colliders: a is the one created first.
    struct Pair {
        Handle<Collider> a;
        Handle<Collider> b;
        bool solid = false;
        std::int64_t firstStep = 0;
        std::int64_t lastStep = 0;
        std::uint64_t generation = 0;
        bool exiting = false;
        std::vector<ContactPoint> points;  // gathered this step, normals from a towards b
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        PairKey key;
        std::uint64_t generation;
    };

    class Filter;
    class Goodbye;

    static PairKey KeyOf(std::uint64_t x, std::uint64_t y) { return x < y ? PairKey{x, y} : PairKey{y, x}; }

    // PhysicsWorld.cpp
    void SyncBodies();
    void SyncColliders();
    void SyncJoints();
    void WriteBack();
    void BuildFixtures(Collider& collider);
    void DestroyFixtures(Collider& collider);
    void ApplyMass(RigidBody& body);
    // The pose of the body's transform, worked out again only after the transform moved.
    static Pose2 TransformPose(RigidBody& body);
    void PlaceFixed(Collider& collider, const Pose2& pose);
    void WakeAround(b2Body& body);
    // The fat boxes the world's tree holds for the dynamic bodies' fixtures, the only ones a moved
    // fixed collider can wake.
    void GatherWakeable();
    // A fixture was made, taken away, made a sensor or not, or its body changed type.
    void FixturesChanged() {
        wakeableKnown_ = false;
        stillSensorsKnown_ = false;
        TreeChanged();
    }
    // Something may have moved in, entered or left the world's tree (a step, a body or a fixed
    // collider placed, a fixture made or taken away): the casts' windows are out of date.
    void TreeChanged() { windowCount_ = 0; }
    // A window of the tree around the area, kept until the tree changes; none when all are used.
    const std::vector<std::int32_t>* WindowAround(const Vec2& low, const Vec2& high);
    // The leaves near the rays from the origins, each reaching origin + reach (cast: else only
    // their starts), into leaves_ in the order a walk of the tree meets them.
    void GatherCastLeaves(std::span<const Vec2> origins, Vec2 reach, bool cast);
    RigidBody* FindBodyFor(const Collider& collider) const;
    // Hangs the collider on a body's list of colliders (none: a fixed collider).
    static void AttachTo(Collider& collider, RigidBody* body);
    // Drops the places of removed bodies and colliders, keeping the order of the others.
    void CompactLists();

    // PhysicsContacts.cpp
    void GatherContacts();
    void GatherStillOverlaps();
    void GatherStillSensors();
    Pair& NotePair(Collider& a, Collider& b, bool solid);
    void DispatchEvents();
    // Calls both sides; returns early when a callback ended the pair (no Stay after an Exit).
    void Deliver(Phase phase, const PairKey& key, std::uint64_t generation, const Handle<Collider>& a,
                 const Handle<Collider>& b, bool solid, const std::vector<ContactPoint>& points,
                 bool aLeaving, bool bLeaving);
    void DeliverTo(Phase phase, Collider& self, Collider& other, bool solid,
                   const std::vector<ContactPoint>& points, bool selfIsA, bool leaving);
    void EndPairsOf(Collider& collider);
    void ForgetPair(const Pair& pair);
    void ResolvePending();

    void RecordRay(Vec2 from, Vec2 to, const RaycastHit& hit);
    // Colliders (in the mask) whose area holds the point, in creation order.
    void CollidersHolding(Vec2 point, std::uint32_t mask, std::vector<Collider*>& out);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Goodbye> goodbye_;

    std::vector<Handle<RigidBody>> bodies_;
    std::vector<Handle<Collider>> colliders_;
    std::vector<Handle<DistanceJoint>> joints_;
    bool listsDirty_ = false;
    bool attachPending_ = false;
    bool jointsDirty_ = false;
    std::uint64_t nextSerial_ = 0;

    std::uint32_t collideRows_[32] = {};
    std::unordered_set<PairKey, PairKeyHash> ignoredPairs_;

    std::unordered_map<PairKey, Pair, PairKeyHash> pairs_;
    std::uint64_t nextGeneration_ = 0;
    std::int64_t stepIndex_ = 0;
    std::vector<Event> events_;
    std::vector<Event> dispatching_;
    std::vector<ContactPoint> deliveredPoints_;
    std::vector<std::pair<int, std::size_t>> writeOrder_;
    std::vector<b2Fixture*> found_;
    std::vector<b2Fixture*> queried_;  // the queries' own, kept from cast to cast
    std::vector<Collider*> inside_;
    std::vector<std::int32_t> leaves_;   // tree leaves near rays cast side by side
    std::vector<RaycastHit> solidHits_;  // the solid casts' whole answer while the overlay records
    // The hero and the walkers cast many short rays a step near each other, while the tree is the
    // same: each window holds the leaves a walk of the tree meets over a box a little larger than
    // the casts that asked for it, in the walk's order, for the casts that follow inside it.
    struct CastWindow {
        Vec2 low;
        Vec2 high;
        std::vector<std::int32_t> leaves;
    };
    std::vector<CastWindow> windows_;
    std::size_t windowCount_ = 0;     // the windows still good
    std::vector<Collider*> syncing_;  // the colliders of the sync pass under way
    struct Wakeable {
        Vec2 low;  // a fat box of the tree
        Vec2 high;
        b2Body* body;
    };
    // Kept through one sync pass, where only fixed bodies move; any fixture made or taken away
    // forgets them.
    std::vector<Wakeable> wakeable_;
    bool wakeableKnown_ = false;
    bool collidersSyncing_ = false;
    // The sensors on bodies that are not dynamic, one entry per leaf in the world's tree: all a
    // kinematic body's solid fixtures can overlap without a contact of Box2D's own.
    struct StillSensor {
        b2Fixture* fixture;
        std::int32_t leaf;
        Vec2 low;  // its fat box, read once a step for those near a kinematic body
        Vec2 high;
    };
    std::vector<StillSensor> stillSensors_;
    std::vector<StillSensor> nearSensors_;
    bool stillSensorsKnown_ = false;
    // Listeners and contact of each nested delivery (a callback may end other pairs).
    struct Delivery {
        std::vector<Component*> listeners;
        Contact contact;
    };
    std::vector<std::unique_ptr<Delivery>> deliveries_;
    std::size_t deliveryDepth_ = 0;

    bool recordCasts_ = false;
    std::vector<DebugRay> rays_;
    std::vector<DebugRay> lastRays_;
    std::vector<DebugCircle> circles_;
    std::vector<DebugCircle> lastCircles_;
};

}  // namespace engine
