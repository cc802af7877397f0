#pragma once
// Value curves for tuned fields: keys with in and out tangents, cubic Hermite between keys, held
// flat at the first and last key outside them. In scene files a curve is a list of keys,
// [[t, v, inTangent, outTangent], ...] or [[t, v], ...]; keys without tangents get smooth ones
// (the slope between their neighbours), so two plain keys make a straight line.

#include <string>
#include <vector>

#include "platform/scene/FieldTraits.hpp"

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr bool operator==(const CurveKey&) const = default;
};

class AnimationCurve final {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: eases out of v0 and into v1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    // The value at time t; before the first key the first value, after the last the last value;
    // an empty curve is 0 everywhere.
    [[nodiscard]] float Evaluate(float t) const;

    // Adds a key in time order (a key at an existing time replaces it).
    void AddKey(CurveKey key);
    // Gives every key smooth tangents from its neighbours.
    void SmoothTangents();
    [[nodiscard]] const std::vector<CurveKey>& Keys() const { return keys_; }
    [[nodiscard]] bool Empty() const { return keys_.empty(); }
    [[nodiscard]] float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    [[nodiscard]] float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    bool operator==(const AnimationCurve&) const = default;

    // Reads the list-of-keys form; "" when it fits, else what is wrong (naming the key).
    static std::string FromJson(const Json& j, AnimationCurve& out);
    [[nodiscard]] Json ToJson() const;

private:
    std::vector<CurveKey> keys_;
};

template <>
struct FieldTraits<AnimationCurve> {
    static const char* Expected() { return "a curve [[t, v, inTangent, outTangent], ...]"; }
    static Json Write(const AnimationCurve& c, const WriteContext&) { return c.ToJson(); }
    static void Read(AnimationCurve& c, const Json& j, ReadContext& ctx) {
        AnimationCurve read;
        std::string err = AnimationCurve::FromJson(j, read);
        if (!err.empty())
            ctx.Fail(err);
        else
            c = std::move(read);
    }
    static void Remap(AnimationCurve&, const RemapTable&) {}
};

}  // namespace engine
