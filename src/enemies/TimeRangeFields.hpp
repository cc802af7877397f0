/*
 * Turns a TimeRange into a two-element JSON array and back; input that fails a check is reported
 * through the context and leaves the range as it was.
 */
#pragma once
// How a TimeRange field reads and writes: two numbers, minimum first.

#include <string>

#include "enemies/TimeRange.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

template <>
struct FieldTraits<silkline::TimeRange> {
    static const char* Expected() { return "two numbers of seconds, the minimum first"; }
    static Json Write(const silkline::TimeRange& r, const WriteContext&) {
        return Json::array({JsonFloat(r.x), JsonFloat(r.y)});
    }
    static void Read(silkline::TimeRange& r, const Json& j, ReadContext& ctx) {
        double lo = 0;
        double hi = 0;
        // The size test comes before j[0] and j[1] are read, so a single number or a one-element
        // array is refused without being indexed.
        if (!j.is_array() || j.size() != 2 || !JsonReal(j[0], true, lo) || !JsonReal(j[1], true, hi)) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
            return;
        }
        if (lo < 0 || hi < 0) {
            ctx.Fail("seconds cannot be below zero, got " + DescribeJson(j));
            return;
        }
        // Equal ends pass: [2, 2] is accepted, [3, 2] is refused.
        if (lo > hi) {
            ctx.Fail("the minimum " + DescribeJson(j[0]) + " is above the maximum " + DescribeJson(j[1]));
            return;
        }
        r = {static_cast<float>(lo), static_cast<float>(hi)};
    }
    static void Remap(silkline::TimeRange&, const RemapTable&) {}
};

}  // namespace engine
