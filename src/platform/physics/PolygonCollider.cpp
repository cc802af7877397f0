/*
 * Turns a point outline into convex shapes for a physics body. MakeShapes shifts the points by the
 * offset, drops repeated corners and settles the winding; then it passes the ring on whole or has
 * Triangulate cut it into ears. The winding must come first, because the convexity and ear tests
 * read a positive cross product as a left turn. Points enter body space only as the finished
 * pieces are written out.
 */
#include "platform/physics/PolygonCollider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsFields.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

namespace {

// Shoelace sum, positive for a counter-clockwise ring: the unit square from the origin adds 0 + 1
// + 1 + 0, halved to 1.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& p) {  // counter-clockwise outline
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i];
        Vec2 b = p[(i + 1) % p.size()];
        Vec2 c = p[(i + 2) % p.size()];
        // The small tolerance lets straight corners and rounding noise pass as convex.
        if (Vec2::Cross(b - a, c - b) < -1e-9f) return false;
    }
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so a corner that merely touches a candidate ear blocks
    // it.
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

// Cuts a simple counter-clockwise outline into triangles by clipping ears.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> ring) {
    std::vector<std::vector<Vec2>> out;
    // A backstop only: each pass removes a corner or ends the loop, so five corners need two
    // passes of the 33 allowed.
    std::size_t guard = ring.size() * ring.size() + 8;
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            std::size_t ip = (i + ring.size() - 1) % ring.size();
            std::size_t in = (i + 1) % ring.size();
            Vec2 a = ring[ip];
            Vec2 b = ring[i];
            Vec2 c = ring[in];
            if (Vec2::Cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (std::size_t j = 0; j < ring.size() && empty; ++j) {
                if (j == ip || j == i || j == in) continue;
                if (InTriangle(ring[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-crossing outline: keep what could be cut
    }
    if (ring.size() == 3) out.push_back(ring);
    return out;
}

}  // namespace

void PolygonCollider::MakeShapes(const Affine2& toBody, std::vector<PhysicsShape>& out) const {
    std::vector<Vec2> ring;
    for (Vec2 p : points) {
        Vec2 q = p + offset;
        // The limit is a squared distance, so corners closer than 0.00001 units merge.
        if (!ring.empty() && (ring.back() - q).SqrLength() < 1e-10f) continue;
        ring.push_back(q);
    }
    while (ring.size() > 1 && (ring.front() - ring.back()).SqrLength() < 1e-10f) ring.pop_back();
    if (ring.size() < 3) return;
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());

    std::vector<std::vector<Vec2>> pieces;
    // More than eight corners are cut up even when convex; a convex nonagon becomes seven
    // triangles.
    if (ring.size() <= 8 && IsConvex(ring)) {
        pieces.push_back(ring);
    } else {
        pieces = Triangulate(ring);
    }
    for (const auto& piece : pieces) {
        PhysicsShape s;
        s.kind = PhysicsShape::Kind::Polygon;
        for (Vec2 p : piece) s.points.push_back(toBody.Apply(p));
        out.push_back(std::move(s));
    }
}

SILKLINE_COMPONENT(PolygonCollider) {
    SILKLINE_FIELD(points);
    SILKLINE_FIELD(offset);
    SILKLINE_FIELD(trigger);
    SILKLINE_FIELD(enabled);
}

}  // namespace engine
