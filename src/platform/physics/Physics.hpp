#pragma once
// The game's view of 2D physics: what a contact callback receives, what a cast returns, and the
// queries, layer rules and debug drawing data, reached through the Physics2D facade.
//
// Layer masks are 32-bit ints with one bit per layer number (bit n = layer n); -1 sees every layer.
// Queries see every collider in the world, triggers included; the layer matrix and ignored pairs
// only decide which colliders touch each other.

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/base/Math.hpp"

namespace engine {

class Collider;
class RigidBody;
class GameObject;
class Transform;

inline constexpr int kAllLayers = -1;

// One point of a solid contact, in world units. The normal points from the other collider towards
// the receiving one, so a body resting on the floor sees (0, 1).
struct ContactPoint {
    Vec2 point;
    Vec2 normal;
    float separation = 0;
};

// What OnContactEnter/Stay/Exit receive. The pointers are valid for the call only. An Exit carries
// no points (the touch is over).
struct Contact {
    Collider* collider = nullptr;       // the receiving object's collider
    Collider* otherCollider = nullptr;  // the collider it touches
    GameObject* otherObject = nullptr;  // the object of otherCollider
    RigidBody* rigidbody = nullptr;     // the body the receiving collider belongs to, if any
    RigidBody* otherRigidBody = nullptr;
    Vec2 normal;            // the first point's normal, (0, 0) when there is no point
    Vec2 relativeVelocity;  // the other side's velocity minus the receiving side's
    std::vector<ContactPoint> points;
};

// A cast's result. A miss has no collider and the point (0, 0).
struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;  // the body the collider belongs to, or none for a fixed collider
    GameObject* object = nullptr;    // the collider's own object
    // The body's transform when the collider belongs to a body, else the collider's own: the
    // object a designer thinks of as "the thing that was hit".
    Transform* transform = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // distance over the cast's length (0 for a zero-length cast)

    explicit operator bool() const { return collider != nullptr; }
};

// Debug drawing data: outlines in world units, and the casts of the last physics step.
struct DebugOutline {
    std::vector<Vec2> points;
    bool closed = true;
    bool trigger = false;
    bool hasBody = false;  // false: a fixed collider without a rigid body
    bool dynamic = false;
    bool awake = false;
    Collider* collider = nullptr;  // valid until the world changes
};
struct DebugRay {
    Vec2 from;
    Vec2 to;
    bool hit = false;
    Vec2 hitPoint;
};
struct DebugCircle {
    Vec2 center;
    float radius = 0;
    bool hit = false;
};

class Physics2D final {
public:
    Physics2D() = delete;

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // True once InstallPhysics put a world into the running runtime.
    [[nodiscard]] static bool Installed();

    // First hit along the ray, or a miss. A collider containing the origin is hit at distance 0
    // with the normal facing back along the ray. A zero length or zero direction only tests the
    // origin.
    [[nodiscard]] static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                            int layerMask = kAllLayers);
    // Every collider along the ray once (its nearest hit), nearest first.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction,
                                                            float distance = kInfinity,
                                                            int layerMask = kAllLayers);
    // The same into hits (emptied first), whose room is kept for the next cast: for the probes
    // that cast every step.
    static void RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask,
                           std::vector<RaycastHit>& hits);
    // Rays side by side, one way and one length, each answered as RaycastAll answers it, into the
    // list of the same place in hits; cheaper than casting them one by one.
    static void RaycastAll(std::span<const Vec2> origins, Vec2 direction, float distance, int layerMask,
                           std::span<std::vector<RaycastHit>> hits);
    // The first hit of RaycastAll's answer whose collider is no trigger (ties and a start inside
    // as it orders them), or a miss; cheaper, for the casts that only want the nearest solid.
    [[nodiscard]] static RaycastHit RaycastSolid(Vec2 origin, Vec2 direction, float distance, int layerMask);
    // Whether RaycastAll's answer holds a collider that is no trigger; stops at the first met.
    [[nodiscard]] static bool RaycastHitsSolid(Vec2 origin, Vec2 direction, float distance, int layerMask);
    [[nodiscard]] static RaycastHit Linecast(Vec2 start, Vec2 end, int layerMask = kAllLayers);
    [[nodiscard]] static std::vector<RaycastHit> LinecastAll(Vec2 start, Vec2 end,
                                                             int layerMask = kAllLayers);
    // A collider overlapping the circle (the earliest created one), or none.
    [[nodiscard]] static Collider* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
    // Every collider overlapping the circle, in creation order.
    [[nodiscard]] static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius,
                                                                 int layerMask = kAllLayers);
    [[nodiscard]] static Collider* OverlapPoint(Vec2 point, int layerMask = kAllLayers);

    // A pair of colliders that never touch (queries still see both).
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    // The layer-collision matrix, first filled from the project file.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layerA, int layerB);

    [[nodiscard]] static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    // Places bodies and fixed colliders where their transforms are now. Each physics step does this
    // itself; call it to have queries between steps see objects the game has just moved.
    static void SyncTransforms();

    // Outlines of every collider in the world, now.
    [[nodiscard]] static std::vector<DebugOutline> DebugOutlines();
    // The casts and circle tests of each step are kept for DebugRays/DebugCircles only while
    // recording is on (the debug overlay switches it on with itself).
    static void SetCastRecording(bool on);
    // Rays, line casts and circle overlaps asked for during the last physics step (up to and
    // including the components' step hooks that came before it).
    [[nodiscard]] static std::vector<DebugRay> DebugRays();
    [[nodiscard]] static std::vector<DebugCircle> DebugCircles();
};

}  // namespace engine
