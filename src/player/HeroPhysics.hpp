#pragma once
// The few physics facilities the hero uses, in the hero's own terms: ray casts that report the
// hit object and whether it was a trigger, and the character's rigid body.

#include <span>
#include <vector>

#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"

namespace engine {
class Collider;
struct Contact;
}  // namespace engine

namespace silkline::hero {

struct RayHit {
    engine::GameObject* object = nullptr;
    bool trigger = false;
    engine::Vec2 point{};
};

// Every hit along the ray, nearest first.
[[nodiscard]] std::vector<RayHit> RaycastAll(engine::Vec2 origin, engine::Vec2 direction, float length,
                                             int mask);
// Rays side by side (one way, one length), the hits of each into the list of the same place (emptied
// first, its room kept): the feelers cast three to a side every step.
void RaycastAll(std::span<const engine::Vec2> origins, engine::Vec2 direction, float length, int mask,
                std::span<std::vector<RayHit>> hits);
// The first hit; a miss reports the point (0, 0) and no object.
[[nodiscard]] RayHit Raycast(engine::Vec2 origin, engine::Vec2 direction, float length, int mask);

// The character's rigid body, found on the object.
[[nodiscard]] bool HasBody(const engine::GameObject& object);
[[nodiscard]] engine::Vec2 BodyVelocity(const engine::GameObject& object);
void SetBodyVelocity(engine::GameObject& object, engine::Vec2 velocity);
// A force acting for one physics step: a velocity change of force x step / mass (dynamic bodies).
void AddBodyForce(engine::GameObject& object, engine::Vec2 force);
void SetBodyKinematic(engine::GameObject& object, bool kinematic);

// The box collider's size and offset; false when the object has none.
bool BoxOf(const engine::GameObject& object, engine::Vec2& size, engine::Vec2& offset);

[[nodiscard]] engine::GameObject* ObjectOf(engine::Collider& collider);
[[nodiscard]] engine::GameObject* OtherOf(const engine::Contact& contact);

}  // namespace silkline::hero
