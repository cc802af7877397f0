#pragma once
// Conversions between the engine's types and Box2D's, shared by the physics world's files.

#include <cstdint>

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

// The leaf of the world's tree that holds a fixture's piece: the piece's box is the first field of
// its proxy, which also names the leaf.
inline std::int32_t LeafOf(const b2Fixture& f, int32 child) {
    return reinterpret_cast<const b2FixtureProxy*>(&f.GetAABB(child))->proxyId;
}

// A box copied out of the world's tree, so a run of them is tested without visiting the tree.
struct FatBox {
    Vec2 low;
    Vec2 high;
};

inline FatBox FatBoxOf(const b2BroadPhase& broadPhase, std::int32_t leaf) {
    const b2AABB& fat = broadPhase.GetFatAABB(leaf);
    return {{fat.lowerBound.x, fat.lowerBound.y}, {fat.upperBound.x, fat.upperBound.y}};
}

// The tree's own overlap test (b2TestOverlap), term for term, so the same leaves are found.
inline bool Overlaps(const FatBox& fat, const b2AABB& box) {
    if (box.lowerBound.x - fat.high.x > 0.0f || box.lowerBound.y - fat.high.y > 0.0f) return false;
    if (fat.low.x - box.upperBound.x > 0.0f || fat.low.y - box.upperBound.y > 0.0f) return false;
    return true;
}

}  // namespace engine::box2d
