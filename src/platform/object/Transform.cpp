/*
 * Stores a local pose and derives the world matrix, rotation and scale on demand by asking up the
 * parents. Each derived form is kept with its own bit in held_; writing the local pose ends in
 * Moved, which clears the bits here and below, so the next read works the forms out again. World
 * setters turn their input into the parent's frame and store it as local.
 */
#include "platform/object/Transform.hpp"

#include "platform/object/GameObject.hpp"

namespace engine {

namespace {
const Transform* ParentOf(const Transform& t) {
    GameObject* p = t.Object().Parent();
    return p != nullptr ? &p->transform : nullptr;
}
}  // namespace

// moveCount_ grows only when something was held: two moves with no read between them count once.
void Transform::Moved() {
    if (held_ == 0) return;  // nothing below holds anything either (and was counted when let go)
    held_ = 0;
    ++moveCount_;
    for (const auto& ch : owner_->Children()) ch->transform.Moved();
}

Mat4 Transform::LocalToWorld() const {
    if ((held_ & kMatrix) == 0) {
        Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        if (const Transform* p = ParentOf(*this)) {
            // The parent's matrix is worked out and marked as held first, which keeps the rule
            // that lets Moved stop early.
            world_ = p->LocalToWorld() * local;
        } else {
            world_ = local;
        }
        held_ |= kMatrix;
    }
    return world_;
}

Vec3 Transform::Position() const {
    // Needs only the parent's matrix, so reading a position does not mark this object's own matrix
    // as held.
    if (const Transform* p = ParentOf(*this)) return p->LocalToWorld().MultiplyPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vec3 p) {
    if (const Transform* parent = ParentOf(*this)) {
        localPosition_ = parent->WorldToLocal().MultiplyPoint(p);
    } else {
        localPosition_ = p;
    }
    Moved();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    // Only the stored angles are folded: (0, 370, 0) reads back as (0, 10, 0), while the rotation
    // is built from the degrees as given.
    localEuler_ = NormalizeAngles(degrees);
    localRotation_ = Quat::Euler(degrees);
    Moved();
}

void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = q.Normalized();
    // Replaces angles written earlier, so they may read back as a different triple for the same
    // rotation.
    localEuler_ = localRotation_.ToEuler();
    Moved();
}

Quat Transform::Rotation() const {
    if ((held_ & kRotation) == 0) {
        const Transform* p = ParentOf(*this);
        worldRotation_ = p != nullptr ? (p->Rotation() * localRotation_).Normalized() : localRotation_;
        held_ |= kRotation;
    }
    return worldRotation_;
}

void Transform::SetRotation(const Quat& q) {
    if (const Transform* p = ParentOf(*this)) {
        // Takes the parent's rotation off first: with the parent at 30 degrees about z and q at
        // 90, the local rotation is 60, and Rotation() puts the 30 back.
        SetLocalRotation(p->Rotation().Inverse() * q);
    } else {
        SetLocalRotation(q);
    }
}

Vec3 Transform::EulerAngles() const {
    // A root reports what was written; under a parent the angles come from the combined rotation.
    if (ParentOf(*this) == nullptr) return localEuler_;
    return Rotation().ToEuler();
}

void Transform::SetEulerAngles(Vec3 degrees) {
    if (ParentOf(*this) == nullptr) {
        SetLocalEulerAngles(degrees);
    } else {
        SetRotation(Quat::Euler(degrees));
    }
}

Vec3 Transform::LossyScale() const {
    if ((held_ & kScale) == 0) {
        const Transform* p = ParentOf(*this);
        lossyScale_ = p != nullptr ? Vec3::Scale(p->LossyScale(), localScale_) : localScale_;
        held_ |= kScale;
    }
    return lossyScale_;
}

Transform* Transform::Parent() const {
    GameObject* p = owner_->Parent();
    return p != nullptr ? &p->transform : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent != nullptr ? &parent->Object() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const {
    return static_cast<int>(owner_->Children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& ch = owner_->Children();
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return &ch[static_cast<std::size_t>(index)]->transform;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* o = owner_->FindPath(path);
    return o != nullptr ? &o->transform : nullptr;
}

}  // namespace engine
