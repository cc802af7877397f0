#pragma once
// The draws and the rounding every boss makes alike: a number between two limits given in either
// order, a whole number in a range (both from the game's seeded generator, so a scripted fight
// plays the same every run), and a position cut to thousandths, the precision targets are kept at.

#include <algorithm>
#include <cmath>

#include "platform/object/Runtime.hpp"

namespace silkline::bossrolls {

inline float Uniform(float a, float b) {
    return engine::Runtime::Get().random.Range(std::min(a, b), std::max(a, b));
}

inline int Whole(int a, int b) {
    return engine::Runtime::Get().random.Range(a, b);
}

inline float Truncate3(float x) {
    return std::trunc(x * 1000.0f) / 1000.0f;
}

}  // namespace silkline::bossrolls
