#include "player/HeroPhysics.hpp"

#include "platform/object/Runtime.hpp"
#include "platform/object/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"

namespace silkline::hero {

namespace {

// The thing a designer thinks of as hit: the body's object when the collider rides on a body.
RayHit FromHit(const engine::RaycastHit& h) {
    RayHit out;
    if (h.collider == nullptr) return out;
    out.object = h.transform != nullptr ? &h.transform->Object() : h.object;
    out.trigger = h.collider->trigger;
    out.point = h.point;
    return out;
}

}  // namespace

std::vector<RayHit> RaycastAll(engine::Vec2 origin, engine::Vec2 direction, float length, int mask) {
    std::vector<RayHit> out;
    if (!engine::Physics2D::Installed()) return out;
    for (const engine::RaycastHit& h : engine::Physics2D::RaycastAll(origin, direction, length, mask)) {
        out.push_back(FromHit(h));
    }
    return out;
}

void RaycastAll(std::span<const engine::Vec2> origins, engine::Vec2 direction, float length, int mask,
                std::span<std::vector<RayHit>> hits) {
    for (auto& h : hits) h.clear();
    if (!engine::Physics2D::Installed()) return;
    // The world's answers are turned into the hero's terms at once, so one set of lists serves.
    static std::vector<std::vector<engine::RaycastHit>> found;
    if (found.size() < origins.size()) found.resize(origins.size());
    engine::Physics2D::RaycastAll(origins, direction, length, mask,
                                  std::span<std::vector<engine::RaycastHit>>(found.data(), origins.size()));
    for (std::size_t i = 0; i < origins.size() && i < hits.size(); ++i) {
        for (const engine::RaycastHit& h : found[i]) hits[i].push_back(FromHit(h));
    }
}

RayHit Raycast(engine::Vec2 origin, engine::Vec2 direction, float length, int mask) {
    if (!engine::Physics2D::Installed()) return {};
    return FromHit(engine::Physics2D::Raycast(origin, direction, length, mask));
}

bool HasBody(const engine::GameObject& object) {
    return object.GetComponent<engine::RigidBody>() != nullptr;
}

engine::Vec2 BodyVelocity(const engine::GameObject& object) {
    const auto* rb = object.GetComponent<engine::RigidBody>();
    return rb != nullptr ? rb->velocity : engine::Vec2{};
}

void SetBodyVelocity(engine::GameObject& object, engine::Vec2 velocity) {
    if (auto* rb = object.GetComponent<engine::RigidBody>()) rb->velocity = velocity;
}

void AddBodyForce(engine::GameObject& object, engine::Vec2 force) {
    auto* rb = object.GetComponent<engine::RigidBody>();
    if (rb == nullptr || !rb->IsDynamic() || rb->mass <= 0) return;
    // The velocity change of a force acting through one physics step, given at once: a jump read
    // in the frame of the tap already rises, so the ground check does not take it for a landing.
    rb->velocity += force * (engine::Runtime::Get().time.fixedDeltaTime / rb->mass);
}

void SetBodyKinematic(engine::GameObject& object, bool kinematic) {
    if (auto* rb = object.GetComponent<engine::RigidBody>()) {
        rb->SetBodyType(kinematic ? engine::BodyType::Kinematic : engine::BodyType::Dynamic);
    }
}

bool BoxOf(const engine::GameObject& object, engine::Vec2& size, engine::Vec2& offset) {
    const auto* box = object.GetComponent<engine::BoxCollider>();
    if (box == nullptr) return false;
    size = box->size;
    offset = box->offset;
    return true;
}

engine::GameObject* ObjectOf(engine::Collider& collider) {
    return &collider.Object();
}

engine::GameObject* OtherOf(const engine::Contact& contact) {
    return contact.otherObject;
}

}  // namespace silkline::hero
