#pragma once
// A range of seconds as a field, x the shortest and y the longest: written as two numbers, and
// refused at load (with the field named) when the minimum is above the maximum or either is below
// zero. Reading one needs TimeRangeFields.hpp.

namespace silkline {

struct TimeRange {
    float x = 0;
    float y = 0;
};

}  // namespace silkline
