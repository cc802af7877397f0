/*
 * Builds, edits, evaluates and converts keyed curves. The evaluation relies on keys_ being in time
 * order, so the constructor sorts, AddKey inserts in place and FromJson refuses times that do not
 * rise. Tangents are slopes in value per unit of time, either given with the key or derived from
 * the neighbouring keys.
 */
#include "platform/anim/Curve.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/JsonReader.hpp"
#include "platform/scene/Limits.hpp"

namespace engine {

namespace {

// The slope a key gets when none is written: towards its neighbours, one-sided at the ends.
float SmoothSlope(const std::vector<CurveKey>& keys, std::size_t i) {
    // A lone key has no neighbour to lean towards, so it is flat. For keys (0, 0), (1, 5), (4, 8)
    // the middle slope is (8 - 0) / (4 - 0) = 2; its own value plays no part.
    if (keys.size() < 2) return 0.0f;
    const std::size_t prev = i == 0 ? 0 : i - 1;
    const std::size_t next = i + 1 < keys.size() ? i + 1 : i;
    const float dt = keys[next].time - keys[prev].time;
    return dt > 0 ? (keys[next].value - keys[prev].value) / dt : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time keep the order they were given in. Evaluate then jumps at
    // that time to the value of the last of them.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time would divide by zero, so they get flat tangents instead.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // NaN is caught here because it fails every comparison and would otherwise reach the search.
    // Past these two checks t lies strictly between the first and last times, so the search below
    // finds neither the first key nor the end.
    if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The first key after t; the one before it starts the segment.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float time, const CurveKey& k) { return time < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights: at s = 0 only a.value counts, at s = 1 only b.value. Halfway they are 0.5,
    // 0.125, 0.5 and -0.125. The tangents are scaled by dt below because s runs from 0 to 1
    // whatever the segment's length.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void AnimationCurve::AddKey(CurveKey key) {
    // Finds the first key not earlier than the new one, which is either the key to replace or the
    // place to insert. Neighbouring tangents stay as they were.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const CurveKey& k, float time) { return k.time < time; });
    if (at != keys_.end() && at->time == key.time)
        *at = key;
    else
        keys_.insert(at, key);
}

// Overwrites hand-written tangents too.
void AnimationCurve::SmoothTangents() {
    std::vector<float> slopes(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) slopes[i] = SmoothSlope(keys_, i);
    for (std::size_t i = 0; i < keys_.size(); ++i) keys_[i].inTangent = keys_[i].outTangent = slopes[i];
}

// out is assigned only after every key has passed, so a failed read leaves it untouched. An empty
// list gives an empty curve.
std::string AnimationCurve::FromJson(const Json& j, AnimationCurve& out) {
    if (!j.is_array()) return "expected a curve [[t, v, inTangent, outTangent], ...], got " + DescribeJson(j);
    std::vector<CurveKey> keys;
    std::vector<bool> smooth;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& k = j[i];
        const std::string where = "key " + std::to_string(i);
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            return where + ": expected [t, v] or [t, v, inTangent, outTangent], got " + DescribeJson(k);
        float n[4] = {0, 0, 0, 0};
        for (std::size_t m = 0; m < k.size(); ++m) {
            if (!k[m].is_number()) return where + ": expected numbers, got " + DescribeJson(k);
            // Checked as a double: a value beyond a float has no float to become.
            const double d = k[m].get<double>();
            if (!std::isfinite(d)) return where + ": numbers must be finite";
            if (std::fabs(d) > limits::kMaxFieldNumber) {
                return where + ": " + FormatNumber(d) + " is out of range: curve numbers are from " +
                       FormatNumber(-limits::kMaxFieldNumber) + " to " +
                       FormatNumber(limits::kMaxFieldNumber);
            }
            n[m] = static_cast<float>(d);
        }
        CurveKey key{n[0], n[1], n[2], n[3]};
        // Compared after narrowing to float: 1.0 and 1.00000001 differ in the file but become the
        // same time, and are refused.
        if (!keys.empty() && key.time <= keys.back().time) {
            return where + ": time " + Json(key.time).dump() + " must come after the previous key's " +
                   Json(keys.back().time).dump();
        }
        keys.push_back(key);
        smooth.push_back(k.size() == 2);
    }
    // A second pass, since a slope needs the key that follows.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (smooth[i]) keys[i].inTangent = keys[i].outTangent = SmoothSlope(keys, i);
    }
    out = AnimationCurve(std::move(keys));
    return "";
}

Json AnimationCurve::ToJson() const {
    Json a = Json::array();
    for (const CurveKey& k : keys_) {
        // Tangents are always written out, so derived slopes come back as fixed numbers when the
        // curve is read again.
        a.push_back(Json::array({static_cast<double>(k.time), static_cast<double>(k.value),
                                 static_cast<double>(k.inTangent), static_cast<double>(k.outTangent)}));
    }
    return a;
}

}  // namespace engine
