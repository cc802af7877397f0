/*
 * Ties colliders to the current physics world: switching one on adds it, switching it off removes
 * it, and point and touch questions are passed on, with false as the answer when there is no
 * world.
 */
#include "platform/physics/Collider.hpp"

#include <cmath>

#include "platform/physics/PhysicsWorld.hpp"

namespace engine {

bool Affine2::NearlyEquals(const Affine2& o, float eps) const {
    // A difference of exactly eps on either axis still counts as near.
    auto near = [eps](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps; };
    return near(c0, o.c0) && near(c1, o.c1) && near(t, o.t);
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr && w->TestPoint(*this, worldPoint);
}

bool Collider::IsTouching(const Collider& other) const {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w != nullptr && w->IsTouching(*this, other);
}

void Collider::OnActivate() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddCollider(*this);
}

void Collider::OnDeactivate() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveCollider(*this);
}

}  // namespace engine
