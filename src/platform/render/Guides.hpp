#pragma once
// World-space guide shapes drawn by the debug overlay (F3). Components call these from
// OnDrawGuides; outside that pass, and when the overlay is off, they cost nothing.

#include "platform/base/Math.hpp"

namespace engine::guides {

void Line(Vec2 from, Vec2 to, Color color = {1, 1, 0, 1});
void Circle(Vec2 centre, float radius, Color color = {1, 1, 0, 1});
void Box(Vec2 centre, Vec2 size, Color color = {1, 1, 0, 1});

}  // namespace engine::guides
