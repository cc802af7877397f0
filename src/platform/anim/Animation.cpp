#include "platform/anim/Animation.hpp"

#include <algorithm>

#include "platform/scene/FieldTraits.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

namespace {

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
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const TrackKey& k) { return time < k.t; });
    const TrackKey& a = *(next - 1);
    const TrackKey& b = *next;
    const float span = b.t - a.t;
    const float f = span > 0 ? (t - a.t) / span : 1.0f;
    if (!blends) return a.value;
    if (a.value.is_number() && b.value.is_number()) {
        return a.value.get<double>() + (b.value.get<double>() - a.value.get<double>()) * f;
    }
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
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace engine
