#pragma once
// What an animator plays: clips (pictures over time, value tracks, events) and the controller that
// strings them into states with transitions on parameters. Both come from animator files
// ("silkline-animator/1"); a state's clip is written inline or names a clip file
// ("silkline-clip/1"), read by AnimationFile.hpp. Everything here is read-only once loaded and
// shared between animators.

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Math.hpp"

namespace engine {

using Json = nlohmann::json;

// A picture shown from time t until the next frame.
struct AnimationFrame {
    float t = 0;
    std::string sprite;  // picture path under assets/
};

// One key of a value track: numbers, lists of numbers and colours blend towards the next key;
// anything else (a picture, a boolean) holds until the next key.
struct TrackKey {
    float t = 0;
    Json value;
};

// A track's value at one time without a file value: what AnimationTrack::Sample gives, for the
// kinds of value the animator writes every frame (numbers, short lists of numbers, colours,
// switches).
struct TrackSample {
    enum class Kind { Number, Numbers, Color, Bool };
    Kind kind = Kind::Number;
    double number = 0;
    std::array<double, 3> numbers{};
    std::size_t count = 0;  // of numbers
    Color color;
    bool flag = false;
};

// A track drives one property: "transform.localPosition", "transform.localRotation",
// "transform.localScale", or "Type.field" of a component on the animator's object (for example
// "SpriteRenderer.color", "BoxCollider.enabled", "UIGroup.alpha").
enum class TrackTarget { LocalPosition, LocalRotation, LocalScale, ComponentField };

struct AnimationTrack {
    std::string property;
    TrackTarget target = TrackTarget::ComponentField;
    std::string componentType;  // for a component field: the type and the field
    std::string field;
    std::vector<TrackKey> keys;  // in time order
    bool blends = true;          // false for whole-number fields, which step from key to key

    // The track's value at clip time t: held before the first and after the last key.
    [[nodiscard]] Json Sample(float t) const;
    // The same value as Sample into out; false when it is of a kind TrackSample does not hold,
    // and then Sample is the way to it.
    bool SampleFast(float t, TrackSample& out) const;

private:
    // The keys' values read once from their file form, in the order of keys.
    struct DecodedKey {
        enum class Kind { Number, Numbers, Color, Bool, Other };
        Kind kind = Kind::Other;
        TrackSample value;
    };
    const std::vector<DecodedKey>& Decoded() const;
    mutable std::vector<DecodedKey> decoded_;
};

// Calls the operation `method` (with `argument` when given) on the components of the animator's
// object, once each time the clip passes t.
struct AnimationEvent {
    float t = 0;
    std::string method;
    Json argument;  // null when there is none
};

struct AnimationClip {
    std::string source;  // the file it came from, for messages
    float length = 0;
    bool loop = false;
    std::vector<AnimationFrame> frames;  // in time order
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order
};

enum class AnimatorParameterType { Bool, Float, Int };

// A parameter's value; booleans are 0 or 1, whole numbers are exact.
struct AnimatorValue {
    AnimatorParameterType type = AnimatorParameterType::Float;
    double number = 0;
};

struct AnimatorParameter {
    std::string name;
    AnimatorValue defaultValue;
};

enum class ConditionOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionOp op = ConditionOp::Equal;
    double value = 0;
    [[nodiscard]] bool Holds(double current) const;
};

struct AnimatorTransition {
    std::string from;  // a state name, or "*" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    std::optional<float> exitTime;              // fraction of the clip's length played first
    [[nodiscard]] bool FromAnyState() const { return from == "*"; }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // never null once loaded
    float speed = 1;
    bool loop = false;  // the clip's own loop unless the state says otherwise
};

class AnimatorController final {
public:
    std::string source;  // the file it came from, for messages
    std::vector<AnimatorParameter> parameters;
    std::map<std::string, AnimatorState, std::less<>> states;
    std::vector<AnimatorTransition> transitions;  // tried in file order
    std::string defaultState;

    [[nodiscard]] const AnimatorState* FindState(std::string_view name) const;
    [[nodiscard]] const AnimatorParameter* FindParameter(std::string_view name) const;
};

// Finds an asset by path and kind; null with error set when it is missing or unreadable.
using AssetLookup =
    std::function<std::shared_ptr<void>(const std::string& path, std::type_index kind, std::string& error)>;

}  // namespace engine
