/*
 * Works out a track's value at a given clip time and answers small look-ups on a controller.
 * Sample reads the file values directly and returns a file value; SampleFast gives the same result
 * from keys that Decoded turns into plain values once and caches in the track. Both find the two
 * keys around the time, then blend or hold, so a change to the rule in one has to be made in the
 * other. Both rely on the keys being in time order.
 */
#include "platform/anim/Animation.hpp"

#include <algorithm>

#include "platform/scene/FieldTraits.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

namespace {

// An empty list does not count, so a blend has at least one number to work on.
bool IsNumberList(const Json& j) {
    if (!j.is_array() || j.empty()) return false;
    for (const Json& e : j) {
        if (!e.is_number()) return false;
    }
    return true;
}

bool IsColorText(const Json& j, Color& out) {
    return j.is_string() && ParseColor(j.get<std::string>(), out);
}

}  // namespace

Json AnimationTrack::Sample(float t) const {
    if (keys.empty()) return nullptr;
    if (t <= keys.front().t) return keys.front().value;
    if (t >= keys.back().t) return keys.back().value;
    // Finds the first key later than t. The two end checks above guarantee a key on either side:
    // with keys at 0, 1 and 3, t = 1 gives a = 1 and b = 3.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const TrackKey& k) { return time < k.t; });
    const TrackKey& a = *(next - 1);
    const TrackKey& b = *next;
    const float span = b.t - a.t;
    // With keys at 1 and 3, t = 1.5 gives f = 0.25, so values 10 and 20 blend to 12.5.
    const float f = span > 0 ? (t - a.t) / span : 1.0f;
    if (!blends) return a.value;
    if (a.value.is_number() && b.value.is_number()) {
        return a.value.get<double>() + (b.value.get<double>() - a.value.get<double>()) * f;
    }
    // Lists of different lengths have no pairing of their numbers, so they fall through and hold
    // the earlier key.
    if (IsNumberList(a.value) && IsNumberList(b.value) && a.value.size() == b.value.size()) {
        Json out = Json::array();
        for (std::size_t i = 0; i < a.value.size(); ++i) {
            double x = a.value[i].get<double>();
            out.push_back(x + (b.value[i].get<double>() - x) * f);
        }
        return out;
    }
    Color ca;
    Color cb;
    if (IsColorText(a.value, ca) && IsColorText(b.value, cb)) {
        Color c{ca.r + (cb.r - ca.r) * f, ca.g + (cb.g - ca.g) * f, ca.b + (cb.b - ca.b) * f,
                ca.a + (cb.a - ca.a) * f};
        return FormatColor(c);
    }
    return a.value;
}

const std::vector<AnimationTrack::DecodedKey>& AnimationTrack::Decoded() const {
    // Only the number of keys is compared, so the cache relies on key values staying as they are
    // once the track has been sampled.
    if (decoded_.size() == keys.size()) return decoded_;
    decoded_.clear();
    for (const TrackKey& k : keys) {
        // A new entry starts as Other and stays so when no branch below fits, as with a picture
        // path or a list of more than three numbers.
        DecodedKey& d = decoded_.emplace_back();
        Color c;
        if (k.value.is_number()) {
            d.kind = DecodedKey::Kind::Number;
            d.value.kind = TrackSample::Kind::Number;
            d.value.number = k.value.get<double>();
        } else if (IsNumberList(k.value) && k.value.size() <= d.value.numbers.size()) {
            d.kind = DecodedKey::Kind::Numbers;
            d.value.kind = TrackSample::Kind::Numbers;
            d.value.count = k.value.size();
            for (std::size_t i = 0; i < d.value.count; ++i) d.value.numbers[i] = k.value[i].get<double>();
        } else if (IsColorText(k.value, c)) {
            d.kind = DecodedKey::Kind::Color;
            d.value.kind = TrackSample::Kind::Color;
            d.value.color = c;
        } else if (k.value.is_boolean()) {
            d.kind = DecodedKey::Kind::Bool;
            d.value.kind = TrackSample::Kind::Bool;
            d.value.flag = k.value.get<bool>();
        }
    }
    return decoded_;
}

// Follows Sample step by step on the decoded keys; any key it cannot hold sends the caller there.
bool AnimationTrack::SampleFast(float t, TrackSample& out) const {
    if (keys.empty()) return false;
    const std::vector<DecodedKey>& d = Decoded();
    using Kind = DecodedKey::Kind;
    const DecodedKey* held = nullptr;
    if (t <= keys.front().t) {
        held = &d.front();
    } else if (t >= keys.back().t) {
        held = &d.back();
    } else {
        auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float time, const TrackKey& k) { return time < k.t; });
        // Decoded keeps one entry per key in the same order, so a position in keys is also a
        // position in d.
        const auto bi = static_cast<std::size_t>(next - keys.begin());
        const DecodedKey& a = d[bi - 1];
        const DecodedKey& b = d[bi];
        // Checked before blends, so a stepping track between two such keys also goes through
        // Sample.
        if (a.kind == Kind::Other || b.kind == Kind::Other) return false;
        const float span = next->t - (next - 1)->t;
        const float f = span > 0 ? (t - (next - 1)->t) / span : 1.0f;
        if (!blends) {
            held = &a;
        } else if (a.kind == Kind::Number && b.kind == Kind::Number) {
            out.kind = TrackSample::Kind::Number;
            out.number = a.value.number + (b.value.number - a.value.number) * f;
            return true;
        } else if (a.kind == Kind::Numbers && b.kind == Kind::Numbers && a.value.count == b.value.count) {
            out.kind = TrackSample::Kind::Numbers;
            out.count = a.value.count;
            for (std::size_t i = 0; i < out.count; ++i) {
                const double x = a.value.numbers[i];
                out.numbers[i] = x + (b.value.numbers[i] - x) * f;
            }
            return true;
        } else if (a.kind == Kind::Color && b.kind == Kind::Color) {
            const Color& ca = a.value.color;
            const Color& cb = b.value.color;
            out.kind = TrackSample::Kind::Color;
            // Sample hands the blend on as colour text, so it reaches a field rounded to bytes.
            out.color = RoundColor({ca.r + (cb.r - ca.r) * f, ca.g + (cb.g - ca.g) * f,
                                    ca.b + (cb.b - ca.b) * f, ca.a + (cb.a - ca.a) * f});
            return true;
        } else {
            // Two kinds that do not match, or lists of different lengths, hold the earlier key as
            // Sample does.
            held = &a;
        }
    }
    // The first or last key can be of an undecoded kind too; out is left untouched then.
    if (held->kind == Kind::Other) return false;
    out = held->value;
    return true;
}

// Compares exactly, without a tolerance. Booleans arrive as 0 or 1, so Equal and NotEqual work on
// them as well.
bool AnimatorCondition::Holds(double current) const {
    switch (op) {
        case ConditionOp::Equal:
            return current == value;
        case ConditionOp::NotEqual:
            return current != value;
        case ConditionOp::Less:
            return current < value;
        case ConditionOp::Greater:
            return current > value;
        case ConditionOp::LessEqual:
            return current <= value;
        case ConditionOp::GreaterEqual:
            return current >= value;
    }
    return false;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a string.
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

// Searches in list order and returns the first match; the pointer lasts only as long as the
// parameters vector is not changed.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace engine
