#pragma once
// The base of the 2D colliders. A collider belongs to the nearest rigid body on its object or above
// it; without one it is a fixed collider that still follows its transform. Mirroring (a rotation of
// 180 degrees about x or y, or a negative scale) and scale reshape it.
//
// enabled is the component's own switch: a disabled collider leaves the world, ending its contacts
// and overlaps with Exit callbacks on both sides.

#include <cstdint>
#include <vector>

#include "platform/base/Math.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/RigidBody.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;

// The component's enabled flag, as a field scene files, copies and animation tracks can set.
class EnabledSwitch final {
public:
    explicit EnabledSwitch(Component& owner) : owner_(&owner) {}
    EnabledSwitch(const EnabledSwitch&) = delete;
    EnabledSwitch& operator=(const EnabledSwitch& other) {
        owner_->SetEnabled(other.owner_->Enabled());
        return *this;
    }
    EnabledSwitch& operator=(bool on) {
        owner_->SetEnabled(on);
        return *this;
    }
    operator bool() const { return owner_->Enabled(); }  // NOLINT: reads like the flag it is

private:
    Component* owner_;
};

// A 2D affine map: p -> x * c0 + y * c1 + t.
struct Affine2 {
    Vec2 c0{1, 0};
    Vec2 c1{0, 1};
    Vec2 t;
    [[nodiscard]] Vec2 Apply(Vec2 p) const { return c0 * p.x + c1 * p.y + t; }
    [[nodiscard]] Vec2 ApplyVector(Vec2 v) const { return c0 * v.x + c1 * v.y; }
    [[nodiscard]] bool NearlyEquals(const Affine2& o, float eps) const;
};

// One piece of a collider's shape, in the frame of the body it belongs to.
struct PhysicsShape {
    enum class Kind { Polygon, Circle, Chain };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon corners (convex, at most 8) or chain vertices
    Vec2 center;               // circle
    float radius = 0;          // circle
};

class Collider : public Component {
public:
    bool trigger = false;
    EnabledSwitch enabled{*this};

    // The body this collider moves with, or none for a fixed collider.
    [[nodiscard]] RigidBody* AttachedRigidBody() const { return attachedBody_.Get(); }
    // True while the collider takes part in the world (active and enabled). A shape without area
    // (a flat box, an outline of fewer than three corners) takes part but cannot be touched or hit.
    [[nodiscard]] bool InWorld() const { return inWorld_; }
    // Whether a world point lies inside the collider's area (edges have none).
    [[nodiscard]] bool OverlapPoint(Vec2 worldPoint) const;
    // Whether this collider has a contact or an overlap with other since the last step.
    [[nodiscard]] bool IsTouching(const Collider& other) const;
    // Creation order among colliders; fixes the order of callbacks and query results.
    [[nodiscard]] std::uint64_t Serial() const { return serial_; }

    // The shape in the frame of the body, given the map from this object's local frame into it.
    virtual void MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    // Shape fields compared with those the fixtures were built from, so a write rebuilds them.
    [[nodiscard]] virtual bool ShapeMatchesBuilt() const = 0;
    virtual void RememberBuiltShape() = 0;

private:
    friend class PhysicsWorld;

    Handle<RigidBody> attachedBody_;
    b2Body* body_ = nullptr;       // the body the fixtures hang on (the rigid body's, or our own fixed one)
    b2Body* fixedBody_ = nullptr;  // owned here when the collider has no rigid body
    std::vector<b2Fixture*> fixtures_;
    Affine2 builtToBody_;
    Vec2 fixedPosition_;  // where the fixed body was placed
    float fixedAngle_ = 0;
    bool builtTrigger_ = false;
    int builtLayer_ = 0;
    bool inWorld_ = false;
    bool registered_ = false;
    std::uint64_t serial_ = 0;
    std::uintptr_t parentChain_ = 0;  // a digest of the parents, to notice re-parenting
    int pairCount_ = 0;
    bool pendingAttach_ = false;  // its body left the world; find the new one before the next step
    // The transform's move count and the body's frame at the last sync that found the fixtures in
    // place; forgotten when they are rebuilt.
    KeptPose inPlace_;
    const RigidBody* inPlaceBody_ = nullptr;
    std::size_t slot_ = 0;  // place in the world's list
};

}  // namespace engine
