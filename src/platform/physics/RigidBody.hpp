#pragma once
// A 2D rigid body. The colliders on its object, and on child objects without a body of their own,
// move with it. Its mass is set explicitly (never from the colliders' area), so forces and
// impulses give the velocity changes a designer computes by hand.
//
// The fields may be written at any time; the world picks up the change before its next step.
// velocity reads the body's velocity after each step and sends a written value to the body.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Math.hpp"
#include "platform/object/Component.hpp"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic };
enum class ForceMode { Force, Impulse };

class Collider;
class PhysicsWorld;

// A pose the world worked out from a transform, good while the transform's move count reads the
// same: most of a level stands still, and a pose costs an arc tangent.
struct KeptPose {
    bool known = false;
    std::uint64_t moves = 0;
    Vec2 position;
    float angle = 0;
};

class RigidBody final : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    bool fixedRotation = false;
    Vec2 velocity;              // world units per second
    float angularVelocity = 0;  // degrees per second, counter-clockwise

    // Force: acts through the next physics step (velocity change = force x step / mass).
    // Impulse: changes the velocity at once by impulse / mass. Kinematic bodies ignore both.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    // The force gathered for the next step.
    [[nodiscard]] Vec2 PendingForce() const { return pendingForce_; }

    [[nodiscard]] bool IsDynamic() const { return bodyType == BodyType::Dynamic; }
    [[nodiscard]] bool IsKinematic() const { return bodyType == BodyType::Kinematic; }
    void SetBodyType(BodyType type);

    // The body's pose in the world as physics sees it (the transform's after each step).
    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] float Rotation() const;  // degrees
    [[nodiscard]] bool IsAwake() const;
    void WakeUp();
    // True while the body is in the world (its object active).
    [[nodiscard]] bool InWorld() const { return body_ != nullptr; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class PhysicsWorld;

    b2Body* body_ = nullptr;  // owned by the world
    Vec2 pendingForce_;
    // What the world last applied or read, to notice the game's writes.
    BodyType appliedType_ = BodyType::Dynamic;
    float appliedGravityScale_ = 1;
    float appliedMass_ = 1;
    bool appliedFixedRotation_ = false;
    Vec2 syncedVelocity_;
    float syncedAngularVelocity_ = 0;
    Vec2 syncedPosition_;
    float syncedAngle_ = 0;   // radians, as the body was placed or last written back
    Vec2 stepStartPosition_;  // the body's pose when the world began its step
    float stepStartAngle_ = 0;
    bool massDirty_ = true;
    KeptPose pose_;                     // of the transform, as last read
    std::size_t slot_ = 0;              // place in the world's list
    std::vector<Collider*> colliders_;  // the colliders whose fixtures hang on this body
};

}  // namespace engine
