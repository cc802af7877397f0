#pragma once
// Conversions between the engine's types and Box2D's, shared by the physics world's files.

#include <box2d/box2d.h>

#include "platform/base/Math.hpp"
#include "platform/physics/Collider.hpp"

namespace engine::box2d {

inline b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}

// The collider a fixture was made for.
inline Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

}  // namespace engine::box2d
