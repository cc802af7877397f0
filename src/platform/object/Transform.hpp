#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world forms derived.
// Local Euler angles are kept as written (folded into [0, 360)) so a level designer's (0, 180, 0)
// reads back as (0, 180, 0) rather than an equivalent triple.
//
// The world forms are kept between calls and worked out again only after the object or one of
// its parents moved or was re-hung: renderers, bodies and colliders read them many times a frame.

#include <cstdint>
#include <string_view>

#include "platform/base/Math.hpp"

namespace engine {

class GameObject;

class Transform final {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& Object() const { return *owner_; }

    [[nodiscard]] Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Moved();
    }
    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 p);

    [[nodiscard]] Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    [[nodiscard]] Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    [[nodiscard]] Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    [[nodiscard]] Quat Rotation() const;
    void SetRotation(const Quat& q);

    [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Moved();
    }
    // World scale as the product of the scales up the hierarchy (rotations ignored).
    [[nodiscard]] Vec3 LossyScale() const;

    // Directions of the object's axes in the world; rotation only, scale does not flip them.
    [[nodiscard]] Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
    [[nodiscard]] Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }
    [[nodiscard]] Vec3 Forward() const { return Rotation().Rotate({0, 0, 1}); }

    [[nodiscard]] Mat4 LocalToWorld() const;
    // Grows whenever the world forms are let go (the object or a parent moved or was re-hung).
    // Read after LocalToWorld(): while it reads the same, so does the matrix, and the parents are
    // the same objects. Systems keep what they worked out from a pose against it.
    [[nodiscard]] std::uint64_t MoveCount() const { return moveCount_; }
    [[nodiscard]] Mat4 WorldToLocal() const { return LocalToWorld().AffineInverse(); }
    [[nodiscard]] Vec3 TransformPoint(Vec3 p) const { return LocalToWorld().MultiplyPoint(p); }
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 p) const { return WorldToLocal().MultiplyPoint(p); }
    [[nodiscard]] Vec3 TransformDirection(Vec3 d) const { return Rotation().Rotate(d); }

    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    // Hierarchy, forwarded to the owning object.
    [[nodiscard]] Transform* Parent() const;
    // Keeps the world pose by default, as designers expect when they re-hang an object.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const;
    [[nodiscard]] Transform* GetChild(int index) const;
    // Relative path of child names separated by '/', with ".." for the parent.
    [[nodiscard]] Transform* Find(std::string_view path) const;

private:
    friend class Runtime;
    friend class GameObject;
    friend class Scene;

    // What of the world forms is up to date. A form held here is held by every parent too, so a
    // move stops at the first object below that holds none.
    enum Held : std::uint8_t { kMatrix = 1, kRotation = 2, kScale = 4 };

    // The object or a parent moved, or the object was hung elsewhere.
    void Moved();

    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};

    mutable std::uint8_t held_ = 0;
    std::uint64_t moveCount_ = 0;
    mutable Mat4 world_{};
    mutable Quat worldRotation_{};
    mutable Vec3 lossyScale_{};
};

}  // namespace engine
