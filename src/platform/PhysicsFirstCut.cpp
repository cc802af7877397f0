// First cut of the physics layer's definitions so code written against the headers links.
#include "platform/BoxCollider.hpp"
#include "platform/CapsuleCollider.hpp"
#include "platform/CircleCollider.hpp"
#include "platform/DistanceJoint.hpp"
#include "platform/EdgeCollider.hpp"
#include "platform/Physics.hpp"
#include "platform/PolygonCollider.hpp"
#include "platform/RigidBody.hpp"

namespace engine {

// Compares the two columns and the translation component by component, with an absolute tolerance
// that includes its limit. With eps 0.5, a difference of 0.5 in each component still passes, while
// 0.75 in a single one fails. The tolerance does not grow with the size of the values, so large
// translations need a larger eps.
bool Affine2::NearlyEquals(const Affine2& o, float eps) const {
    auto near = [eps](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps; };
    return near(c0, o.c0) && near(c1, o.c1) && near(t, o.t);
}

bool Physics2D::Installed() { return false; }
// The queries from here on answer like a miss: a default RaycastHit, an empty vector or a null
// collider. Callers must test the result before they use it.
RaycastHit Physics2D::Raycast(Vec2, Vec2, float, int) { return {}; }
std::vector<RaycastHit> Physics2D::RaycastAll(Vec2, Vec2, float, int) { return {}; }
RaycastHit Physics2D::Linecast(Vec2, Vec2, int) { return {}; }
std::vector<RaycastHit> Physics2D::LinecastAll(Vec2, Vec2, int) { return {}; }
Collider* Physics2D::OverlapCircle(Vec2, float, int) { return nullptr; }
std::vector<Collider*> Physics2D::OverlapCircleAll(Vec2, float, int) { return {}; }
Collider* Physics2D::OverlapPoint(Vec2, int) { return nullptr; }
void Physics2D::IgnoreCollision(Collider*, Collider*, bool) {}
bool Physics2D::GetIgnoreCollision(const Collider*, const Collider*) { return false; }
void Physics2D::IgnoreLayerCollision(int, int, bool) {}
bool Physics2D::GetIgnoreLayerCollision(int, int) { return false; }
// Points down the y axis, so y grows upwards here.
Vec2 Physics2D::Gravity() { return {0, -9.81f}; }
void Physics2D::SetGravity(Vec2) {}
void Physics2D::SyncTransforms() {}
std::vector<DebugOutline> Physics2D::DebugOutlines() { return {}; }
std::vector<DebugRay> Physics2D::DebugRays() { return {}; }
std::vector<DebugCircle> Physics2D::DebugCircles() { return {}; }

// An impulse acts at once and is divided by the mass: an impulse of (6, 0) on mass 2 adds (3, 0)
// to the velocity. Any other mode only adds to pendingForce_, without the mass, so several calls
// sum up and the velocity stays as it was. The impulse branch needs a mass other than zero.
void RigidBody::AddForce(Vec2 force, ForceMode mode) {
    if (mode == ForceMode::Impulse) {
        velocity += force / mass;
    } else {
        pendingForce_ += force;
    }
}
void RigidBody::SetBodyType(BodyType type) { bodyType = type; }
Vec2 RigidBody::Position() const { return {}; }
float RigidBody::Rotation() const { return 0; }
bool RigidBody::IsAwake() const { return false; }
void RigidBody::WakeUp() {}
void RigidBody::OnActivate() {}
void RigidBody::OnDeactivate() {}

bool Collider::OverlapPoint(Vec2) const { return false; }
bool Collider::IsTouching(const Collider&) const { return false; }
void Collider::OnActivate() {}
void Collider::OnDeactivate() {}
// The MakeShapes versions leave the output vector as the caller passed it, so shapes already in it
// stay.
void BoxCollider::MakeShapes(const Affine2&, std::vector<PhysicsShape>&) const {}
void CircleCollider::MakeShapes(const Affine2&, std::vector<PhysicsShape>&) const {}
void CapsuleCollider::MakeShapes(const Affine2&, std::vector<PhysicsShape>&) const {}
void PolygonCollider::MakeShapes(const Affine2&, std::vector<PhysicsShape>&) const {}
void EdgeCollider::MakeShapes(const Affine2&, std::vector<PhysicsShape>&) const {}

void DistanceJoint::Connect(RigidBody* body) { connectedBody = body; }
void DistanceJoint::OnActivate() {}
void DistanceJoint::OnDeactivate() {}

}  // namespace engine
