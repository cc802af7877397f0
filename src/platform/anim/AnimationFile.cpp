/*
 * Turns animator and clip documents into checked AnimatorController and AnimationClip objects, or
 * returns null with one error text. Each parser makes a Reader, which records the first problem
 * with its place in the document, and stops there. ParseAnimationClip serves clip files as well as
 * clips written inside a state, and ParseAnimatorController calls it for the latter. Track values
 * are tried on a spare component through WriteField, so the field's own reader decides what fits.
 * The controller is read in dependency order: parameters and states first, then the default state
 * and transitions that name them.
 */
#include "platform/anim/AnimationFile.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationBinding.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/JsonReader.hpp"
#include "platform/scene/Limits.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

namespace {

// Keeps the first error of a document, as "FILE: PATH: message", through the shared reader: the
// parsers stop at the first problem, since what follows a broken state rarely makes sense.
struct Reader {
    Reader(const std::string& file, std::string& error) : json(file, list), error_(error) {}

    // Declared before json because members are built in declaration order and json is given this
    // list to write into.
    std::vector<std::string> list;
    JsonReader json;
    // The caller's string, written only when something fails.
    std::string& error_;

    // Returns false in every case, so a parser can report and leave with one "return r.Fail(...)".
    // A second call keeps the first message.
    bool Fail(const std::string& where, const std::string& message) {
        if (list.empty()) {
            json.Fail(where, message);
            error_ = list.front();
        }
        return false;
    }
    // Stops at the first key outside the allowed list, so a misspelt key is an error instead of
    // being ignored.
    bool Keys(const Json& obj, const std::string& where, const std::vector<std::string>& allowed) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                return Fail(Join(where, it.key()), "unknown key" + DidYouMean(it.key(), allowed));
        }
        return true;
    }
    // The document's "format" is the one this reader knows, checked as every data file's is.
    bool Format(const Json& doc, const char* format) {
        if (!list.empty()) return false;
        // A failed check leaves its message in the list, from where it is copied to the caller's
        // error.
        if (json.CheckFormat(doc, format)) return true;
        error_ = list.front();
        return false;
    }
    static std::string Join(const std::string& where, const std::string& key) { return JoinKey(where, key); }
    static std::string Index(const std::string& where, std::size_t i) { return JoinIndex(where, i); }
    // A number within min..max; what names the kind in the message ("times", "speeds").
    bool Number(const Json& j, const std::string& where, double min, double max, const char* what,
                float& out) {
        // Type, finiteness and range are checked on the double before it is narrowed; out keeps
        // its old value when a check fails.
        if (!j.is_number()) return Fail(where, "expected a number, got " + DescribeJson(j));
        const double d = j.get<double>();
        if (!std::isfinite(d)) return Fail(where, "expected a finite number");
        if (d < min || d > max) {
            return Fail(where, FormatNumber(d) + " is out of range: " + what + " are from " +
                                   FormatNumber(min) + " to " + FormatNumber(max));
        }
        out = static_cast<float>(d);
        return true;
    }
    // minCount..maxCount numbers within ±limit.
    bool Numbers(const Json& j, const std::string& where, std::size_t minCount, std::size_t maxCount,
                 double limit) {
        if (!list.empty()) return false;
        // Scratch space: the numbers are checked and then thrown away. It holds four, so maxCount
        // must not be larger.
        float out[4];
        if (json.Numbers(j, where, minCount, maxCount, limit, out)) return true;
        error_ = list.front();
        return false;
    }
    bool TimeValue(const Json& j, const std::string& where, float& out) {
        // A negative time gets its own message; what is not a number is left for Number to report.
        if (j.is_number() && j.get<double>() < 0) return Fail(where, "a time cannot be negative");
        return Number(j, where, 0, limits::kMaxClipSeconds, "times", out);
    }
    bool Time(const Json& obj, const std::string& where, float& out) {
        if (!obj.contains("t")) return Fail(where, "missing \"t\"");
        return TimeValue(obj["t"], Join(where, "t"), out);
    }
};

// True for a list with at least one entry and nothing but numbers in it.
bool IsNumberList(const Json& j) {
    if (!j.is_array() || j.empty()) return false;
    for (const Json& e : j) {
        if (!e.is_number()) return false;
    }
    return true;
}

// Checks a track key's value against what the track drives.
// A looping clip fires its events once per pass; one too short would fire them by the thousand.
bool LoopFitsEvents(const AnimationClip& clip) {
    // Without events the length does not matter, so even a looping clip of length 0 passes.
    return clip.events.empty() || clip.length >= limits::kMinLoopingEventClipSeconds;
}
std::string LoopTooShort(const AnimationClip& clip) {
    return "a looping clip with events lasts at least " + FormatNumber(limits::kMinLoopingEventClipSeconds) +
           " s, this one " + FormatNumber(clip.length) + " s";
}

// Transform values are checked here by shape and range. A component field's value is written into
// a spare object instead, which takes the same path as playing the track.
bool CheckTrackValue(Reader& r, const AnimationTrack& track, const Json& value, const std::string& where,
                     const AssetLookup& assets) {
    float numbers[3];
    switch (track.target) {
        case TrackTarget::LocalPosition:
        case TrackTarget::LocalScale: {
            const double limit =
                track.target == TrackTarget::LocalScale ? limits::kMaxScale : limits::kMaxFieldNumber;
            // Two numbers are enough for a position or scale; the shape is checked first so that
            // the message names both accepted counts.
            if (!IsNumberList(value) || value.size() < 2 || value.size() > 3)
                return r.Fail(where, "expected two or three numbers, got " + DescribeJson(value));
            return r.Numbers(value, where, 2, 3, limit);
        }
        case TrackTarget::LocalRotation:
            // A rotation is one angle or exactly three; a list of two is refused.
            if (value.is_number())
                return r.Number(value, where, -limits::kMaxFieldNumber, limits::kMaxFieldNumber, "angles",
                                numbers[0]);
            if (IsNumberList(value) && value.size() == 3)
                return r.Numbers(value, where, 3, 3, limits::kMaxFieldNumber);
            return r.Fail(where, "expected an angle or three angles, got " + DescribeJson(value));
        case TrackTarget::ComponentField:
            break;
    }
    // Read into a spare component of the type: the field's own reader says what fits.
    const TypeInfo* type = TypeRegistry::Instance().Find(track.componentType);
    if (type == nullptr || !type->factory) return true;  // a base type: checked when played
    // A fresh spare for each key, so a value left by one key cannot influence the check of the
    // next.
    std::shared_ptr<Component> spare = type->factory();
    std::string err = WriteField(*spare, track.field, value, nullptr, assets);
    if (!err.empty()) return r.Fail(where, err);
    // The reader accepting a value is not enough; it must also lie within the field's limits. An
    // "enabled" that the type does not register has no FieldInfo and skips this step.
    if (const FieldInfo* field = type->FindField(track.field)) {
        if (std::string beyond = FieldBeyondLimits(*spare, *field); !beyond.empty())
            return r.Fail(where, beyond);
    }
    return true;
}

// The property is settled before the keys, because CheckTrackValue depends on the target, type and
// field stored in out.
bool ParseTrack(Reader& r, const Json& j, const std::string& where, const AssetLookup& assets,
                AnimationTrack& out) {
    if (!j.is_object()) return r.Fail(where, "expected an object, got " + DescribeJson(j));
    if (!r.Keys(j, where, {"property", "keys"})) return false;
    if (!j.contains("property") || !j["property"].is_string())
        return r.Fail(Reader::Join(where, "property"),
                      "expected a property such as \"transform.localScale\"");
    out.property = j["property"].get<std::string>();
    const std::string propWhere = Reader::Join(where, "property");
    auto dot = out.property.find('.');
    // Both sides of the first dot must have text, so "alpha", ".alpha" and "UIGroup." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == out.property.size())
        return r.Fail(propWhere,
                      "expected \"Type.field\" or \"transform.localPosition\", got \"" + out.property + "\"");
    const std::string owner = out.property.substr(0, dot);
    const std::string field = out.property.substr(dot + 1);
    if (owner == "transform") {
        if (field == "localPosition")
            out.target = TrackTarget::LocalPosition;
        else if (field == "localRotation")
            out.target = TrackTarget::LocalRotation;
        else if (field == "localScale")
            out.target = TrackTarget::LocalScale;
        else
            return r.Fail(propWhere, "the transform has localPosition, localRotation and localScale, not \"" +
                                         field + "\"");
    } else {
        const TypeInfo* type = TypeRegistry::Instance().Find(owner);
        if (type == nullptr) return r.Fail(propWhere, "unknown component type \"" + owner + "\"");
        // WriteField can switch a component through "enabled" without a registered field, so that
        // name is let through here.
        if (type->FindField(field) == nullptr && field != "enabled")
            return r.Fail(propWhere, owner + " has no field \"" + field + "\"");
        out.target = TrackTarget::ComponentField;
        out.componentType = owner;
        out.field = field;
        // A field that refuses a fraction holds whole numbers: step instead of blending.
        if (type->factory) {
            std::shared_ptr<Component> spare = type->factory();
            // Blending is turned off only when 0.5 is refused and 1 is accepted. A field that
            // refuses both keeps blends true, and Sample then decides from the kind of the key
            // values.
            out.blends = WriteField(*spare, field, Json(0.5), nullptr, nullptr).empty() ||
                         !WriteField(*spare, field, Json(1), nullptr, nullptr).empty();
        }
    }
    const std::string keysWhere = Reader::Join(where, "keys");
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        return r.Fail(keysWhere, "expected a list of [t, value] keys");
    for (std::size_t i = 0; i < j["keys"].size(); ++i) {
        const Json& k = j["keys"][i];
        const std::string kw = Reader::Index(keysWhere, i);
        if (!k.is_array() || k.size() != 2) return r.Fail(kw, "expected [t, value], got " + DescribeJson(k));
        TrackKey key;
        if (!r.TimeValue(k[0], kw, key.t)) return false;
        // Times must strictly increase, so two keys at the same time are refused and the span
        // between neighbouring keys stays above zero. The comparison uses the times as stored
        // floats.
        if (!out.keys.empty() && key.t <= out.keys.back().t)
            return r.Fail(kw, "keys must be in increasing time order");
        key.value = k[1];
        // Checked before the key is stored, so the track holds accepted values only.
        if (!CheckTrackValue(r, out, key.value, kw, assets)) return false;
        out.keys.push_back(std::move(key));
    }
    return true;
}

}  // namespace

// Reads frames, tracks and events in turn, then settles the length from them. The standalone flag
// tells a clip file, which must carry its format, from a clip inside an animator, where "format"
// is an unknown key.
std::shared_ptr<AnimationClip> ParseAnimationClip(const Json& doc, const std::string& file,
                                                  const std::string& where, bool standalone,
                                                  const AssetLookup& assets, std::string& error) {
    Reader r(file, error);
    if (!doc.is_object()) {
        r.Fail(where, "expected a clip object, got " + DescribeJson(doc));
        return nullptr;
    }
    if (standalone) {
        if (!r.Format(doc, kClipFormat)) return nullptr;
        if (!r.Keys(doc, where, {"format", "length", "loop", "frames", "tracks", "events"})) return nullptr;
    } else if (!r.Keys(doc, where, {"length", "loop", "frames", "tracks", "events"})) {
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->source = file;
    // The latest time of any frame, key or event so far. It becomes the length when none is given
    // and otherwise the least length allowed.
    float latest = 0;
    if (doc.contains("loop")) {
        if (!doc["loop"].is_boolean()) {
            r.Fail(Reader::Join(where, "loop"), "expected a boolean, got " + DescribeJson(doc["loop"]));
            return nullptr;
        }
        clip->loop = doc["loop"].get<bool>();
    }
    if (doc.contains("frames")) {
        const std::string fw = Reader::Join(where, "frames");
        if (!doc["frames"].is_array()) {
            r.Fail(fw, "expected a list of frames, got " + DescribeJson(doc["frames"]));
            return nullptr;
        }
        for (std::size_t i = 0; i < doc["frames"].size(); ++i) {
            const Json& f = doc["frames"][i];
            const std::string w = Reader::Index(fw, i);
            if (!f.is_object()) {
                r.Fail(w, "expected {\"t\": ..., \"sprite\": ...}, got " + DescribeJson(f));
                return nullptr;
            }
            AnimationFrame frame;
            if (!r.Keys(f, w, {"t", "sprite"}) || !r.Time(f, w, frame.t)) return nullptr;
            if (!f.contains("sprite") || !f["sprite"].is_string()) {
                r.Fail(Reader::Join(w, "sprite"), "expected a picture path");
                return nullptr;
            }
            frame.sprite = f["sprite"].get<std::string>();
            // Without a look-up the picture paths are stored unchecked.
            if (assets) {
                std::string err;
                // The loaded picture is not kept; the clip stores the path, and this call only
                // proves that it can be found.
                if (!assets(frame.sprite, typeid(Sprite), err)) {
                    r.Fail(Reader::Join(w, "sprite"),
                           err.empty() ? "missing asset \"" + frame.sprite + "\"" : err);
                    return nullptr;
                }
            }
            // Unlike track keys, two frames may share a time; only going backwards is refused.
            if (!clip->frames.empty() && frame.t < clip->frames.back().t) {
                r.Fail(w, "frames must be in time order");
                return nullptr;
            }
            latest = std::max(latest, frame.t);
            clip->frames.push_back(std::move(frame));
        }
    }
    if (doc.contains("tracks")) {
        const std::string tw = Reader::Join(where, "tracks");
        if (!doc["tracks"].is_array()) {
            r.Fail(tw, "expected a list of tracks, got " + DescribeJson(doc["tracks"]));
            return nullptr;
        }
        for (std::size_t i = 0; i < doc["tracks"].size(); ++i) {
            AnimationTrack track;
            if (!ParseTrack(r, doc["tracks"][i], Reader::Index(tw, i), assets, track)) return nullptr;
            // ParseTrack refuses an empty key list and keeps the keys in order, so back() exists
            // and is the track's latest time.
            latest = std::max(latest, track.keys.back().t);
            clip->tracks.push_back(std::move(track));
        }
    }
    if (doc.contains("events")) {
        const std::string ew = Reader::Join(where, "events");
        if (!doc["events"].is_array()) {
            r.Fail(ew, "expected a list of events, got " + DescribeJson(doc["events"]));
            return nullptr;
        }
        for (std::size_t i = 0; i < doc["events"].size(); ++i) {
            const Json& e = doc["events"][i];
            const std::string w = Reader::Index(ew, i);
            if (!e.is_object()) {
                r.Fail(w, "expected {\"t\": ..., \"method\": ...}, got " + DescribeJson(e));
                return nullptr;
            }
            AnimationEvent ev;
            if (!r.Keys(e, w, {"t", "method", "argument"}) || !r.Time(e, w, ev.t)) return nullptr;
            // The name is checked only for being text that is not empty; whether a component has
            // such an operation is not looked at here.
            if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty()) {
                r.Fail(Reader::Join(w, "method"), "expected the name of an operation");
                return nullptr;
            }
            ev.method = e["method"].get<std::string>();
            if (e.contains("argument")) {
                const Json& a = e["argument"];
                // A null argument is accepted and means the same as leaving it out; lists and
                // objects are refused.
                if (!(a.is_null() || a.is_number() || a.is_string() || a.is_boolean())) {
                    r.Fail(Reader::Join(w, "argument"),
                           "expected a whole number, a number or a text, got " + DescribeJson(a));
                    return nullptr;
                }
                if (std::string beyond = FieldNumbersBeyondLimits(a); !beyond.empty()) {
                    r.Fail(Reader::Join(w, "argument"), beyond);
                    return nullptr;
                }
                ev.argument = a;
            }
            latest = std::max(latest, ev.t);
            clip->events.push_back(std::move(ev));
        }
        // Events may be written in any order. The stable sort keeps file order among equal times:
        // A at 2, B at 1 and C at 1 become B, C, A.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.t < b.t; });
    }
    if (doc.contains("length")) {
        const std::string lw = Reader::Join(where, "length");
        // Handled ahead of Number so that a negative length gets a plainer message than the range
        // error.
        if (doc["length"].is_number() && doc["length"].get<double>() < 0) {
            r.Fail(lw, "a length cannot be negative");
            return nullptr;
        }
        if (!r.Number(doc["length"], lw, 0, limits::kMaxClipSeconds, "lengths", clip->length)) return nullptr;
        // Both sides were narrowed to float in the same way, so a key at 0.1 fits a length of 0.1.
        // Something exactly at the end is allowed.
        if (latest > clip->length) {
            r.Fail(lw, "the clip has keys, frames or events at " + Json(latest).dump() + " s, after its end");
            return nullptr;
        }
    } else {
        // A clip with no frames, tracks or events ends up with length 0.
        clip->length = latest;
    }
    // Has to wait until the length is known, since it may have been derived from the contents.
    if (clip->loop && !LoopFitsEvents(*clip)) {
        r.Fail(Reader::Join(where, "length"), LoopTooShort(*clip));
        return nullptr;
    }
    return clip;
}

// Each section is checked against those read before it: conditions need the parameters, and the
// default state and transitions need the states. The controller is returned only when the whole
// document passed.
std::shared_ptr<AnimatorController> ParseAnimatorController(const Json& doc, const std::string& file,
                                                            const ClipResolver& clips,
                                                            const AssetLookup& assets, std::string& error) {
    Reader r(file, error);
    if (!doc.is_object()) {
        r.Fail("", "expected an animator object, got " + DescribeJson(doc));
        return nullptr;
    }
    if (!r.Format(doc, kAnimatorFormat)) return nullptr;
    if (!r.Keys(doc, "", {"format", "parameters", "defaultState", "states", "transitions"})) return nullptr;
    auto c = std::make_shared<AnimatorController>();
    c->source = file;

    if (doc.contains("parameters")) {
        const Json& ps = doc["parameters"];
        if (!ps.is_object()) {
            r.Fail("parameters", "expected an object of names and default values, got " + DescribeJson(ps));
            return nullptr;
        }
        for (auto it = ps.begin(); it != ps.end(); ++it) {
            AnimatorParameter p;
            p.name = it.key();
            const Json& v = it.value();
            // Number is called for its range check alone. The default is taken from the file value
            // as a double, so it is not rounded to a float.
            float unused = 0;
            if (v.is_number() && !r.Number(v, "parameters." + p.name, -limits::kMaxAnimatorValue,
                                           limits::kMaxAnimatorValue, "parameter values", unused)) {
                return nullptr;
            }
            // The way a number is written picks the type: 1 makes an Int parameter, 1.0 a Float.
            if (v.is_boolean())
                p.defaultValue = {AnimatorParameterType::Bool, v.get<bool>() ? 1.0 : 0.0};
            else if (v.is_number_integer())
                p.defaultValue = {AnimatorParameterType::Int, v.get<double>()};
            else if (v.is_number_float())
                p.defaultValue = {AnimatorParameterType::Float, v.get<double>()};
            else {
                r.Fail("parameters." + p.name,
                       "expected a default of true/false, a number with a point or a whole number, got " +
                           DescribeJson(v));
                return nullptr;
            }
            c->parameters.push_back(std::move(p));
        }
    }

    if (!doc.contains("states") || !doc["states"].is_object() || doc["states"].empty()) {
        r.Fail("states", "expected an object with at least one state");
        return nullptr;
    }
    for (auto it = doc["states"].begin(); it != doc["states"].end(); ++it) {
        const std::string w = "states." + it.key();
        const Json& s = it.value();
        if (!s.is_object()) {
            r.Fail(w, "expected a state object, got " + DescribeJson(s));
            return nullptr;
        }
        if (!r.Keys(s, w, {"clip", "speed", "loop"})) return nullptr;
        AnimatorState state;
        state.name = it.key();
        if (!s.contains("clip")) {
            r.Fail(w, "missing \"clip\"");
            return nullptr;
        }
        const Json& cj = s["clip"];
        // Text names a clip file and goes to the resolver; anything else is parsed as an inline
        // clip.
        if (cj.is_string()) {
            std::string clipError;
            // An empty resolver counts as a failed look-up, and the message below then names the
            // clip.
            state.clip = clips ? clips(cj.get<std::string>(), clipError) : nullptr;
            if (!state.clip) {
                r.Fail(w + ".clip", clipError.empty()
                                        ? "cannot read the clip \"" + cj.get<std::string>() + "\""
                                        : clipError);
                return nullptr;
            }
        } else {
            // The nested parser has its own Reader and has already written the full message to
            // error, so a failure returns without another Fail.
            state.clip = ParseAnimationClip(cj, file, w + ".clip", false, assets, error);
            if (!state.clip) return nullptr;
        }
        // The clip's setting is the default; a "loop" on the state replaces it below.
        state.loop = state.clip->loop;
        // A negative speed is within the range; without the key the speed stays 1.
        if (s.contains("speed") && !r.Number(s["speed"], w + ".speed", -limits::kMaxAnimationSpeed,
                                             limits::kMaxAnimationSpeed, "speeds", state.speed)) {
            return nullptr;
        }
        if (s.contains("loop")) {
            if (!s["loop"].is_boolean()) {
                r.Fail(w + ".loop", "expected a boolean, got " + DescribeJson(s["loop"]));
                return nullptr;
            }
            state.loop = s["loop"].get<bool>();
            // Checked again because a clip that does not loop by itself was never held to the
            // minimum: a very short clip with an event passes on its own but not in a state that
            // loops it.
            if (state.loop && !LoopFitsEvents(*state.clip)) {
                r.Fail(w + ".loop", LoopTooShort(*state.clip));
                return nullptr;
            }
        }
        // The name is copied into the map's key before the state is moved, since a pair builds its
        // first member before its second.
        c->states.emplace(state.name, std::move(state));
    }

    if (!doc.contains("defaultState") || !doc["defaultState"].is_string()) {
        r.Fail("defaultState", "expected the name of a state");
        return nullptr;
    }
    c->defaultState = doc["defaultState"].get<std::string>();
    // The states are all stored by now, so a name that is not found here is a real error and not a
    // matter of order.
    if (c->FindState(c->defaultState) == nullptr) {
        r.Fail("defaultState", "no state \"" + c->defaultState + "\"");
        return nullptr;
    }

    if (doc.contains("transitions")) {
        const Json& ts = doc["transitions"];
        if (!ts.is_array()) {
            r.Fail("transitions", "expected a list, got " + DescribeJson(ts));
            return nullptr;
        }
        for (std::size_t i = 0; i < ts.size(); ++i) {
            const std::string w = Reader::Index("transitions", i);
            const Json& t = ts[i];
            if (!t.is_object()) {
                r.Fail(w, "expected a transition object, got " + DescribeJson(t));
                return nullptr;
            }
            if (!r.Keys(t, w, {"from", "to", "when", "exitTime"})) return nullptr;
            AnimatorTransition tr;
            // Both names are checked before either is read below, where get would throw on a value
            // that is not text.
            for (const char* key : {"from", "to"}) {
                if (!t.contains(key) || !t[key].is_string()) {
                    r.Fail(w + "." + key, "expected the name of a state");
                    return nullptr;
                }
            }
            tr.from = t["from"].get<std::string>();
            tr.to = t["to"].get<std::string>();
            // The star stands for any state in "from" only; in "to" it is looked up like an
            // ordinary state name.
            if (!tr.FromAnyState() && c->FindState(tr.from) == nullptr) {
                r.Fail(w + ".from", "no state \"" + tr.from + "\"");
                return nullptr;
            }
            if (c->FindState(tr.to) == nullptr) {
                r.Fail(w + ".to", "no state \"" + tr.to + "\"");
                return nullptr;
            }
            if (t.contains("exitTime")) {
                float e = 0;
                if (t["exitTime"].is_number() && t["exitTime"].get<double>() < 0) {
                    r.Fail(w + ".exitTime", "an exit time cannot be negative");
                    return nullptr;
                }
                if (!r.Number(t["exitTime"], w + ".exitTime", 0, limits::kMaxClipSeconds, "exit times", e))
                    return nullptr;
                // Set only when the key is present, so an exit time of 0 stays distinct from
                // having none.
                tr.exitTime = e;
            }
            if (t.contains("when")) {
                // Each condition is a list of three, for example ["speed", ">", 0.5]; all of them
                // are collected into the one transition.
                const Json& when = t["when"];
                if (!when.is_array()) {
                    r.Fail(w + ".when",
                           "expected a list of [parameter, operator, value], got " + DescribeJson(when));
                    return nullptr;
                }
                for (std::size_t k = 0; k < when.size(); ++k) {
                    const std::string cw = Reader::Index(w + ".when", k);
                    const Json& cond = when[k];
                    if (!cond.is_array() || cond.size() != 3 || !cond[0].is_string() ||
                        !cond[1].is_string()) {
                        r.Fail(cw, "expected [parameter, operator, value], got " + DescribeJson(cond));
                        return nullptr;
                    }
                    AnimatorCondition ac;
                    ac.parameter = cond[0].get<std::string>();
                    // The declared parameter decides which values and operators are accepted, so
                    // an unknown name ends the parse here.
                    const AnimatorParameter* p = c->FindParameter(ac.parameter);
                    if (p == nullptr) {
                        r.Fail(cw, "no parameter \"" + ac.parameter + "\"");
                        return nullptr;
                    }
                    const std::string op = cond[1].get<std::string>();
                    static const std::pair<const char*, ConditionOp> kOps[] = {
                        {"==", ConditionOp::Equal},     {"!=", ConditionOp::NotEqual},
                        {"<", ConditionOp::Less},       {">", ConditionOp::Greater},
                        {"<=", ConditionOp::LessEqual}, {">=", ConditionOp::GreaterEqual}};
                    // Tells a match apart from the default: op starts as Equal, so an unknown
                    // operator would otherwise pass as "==".
                    bool known = false;
                    for (const auto& [name, value] : kOps) {
                        if (op == name) {
                            ac.op = value;
                            known = true;
                        }
                    }
                    if (!known) {
                        r.Fail(cw, "unknown operator \"" + op + "\" (==, !=, <, >, <=, >=)");
                        return nullptr;
                    }
                    const Json& v = cond[2];
                    // Stored as 1 or 0 to match how the parameter's own value is held. Ordering
                    // has no meaning for a switch, so the other four operators are refused.
                    if (p->defaultValue.type == AnimatorParameterType::Bool) {
                        if (!v.is_boolean()) {
                            r.Fail(cw, "\"" + ac.parameter + "\" is true or false, got " + DescribeJson(v));
                            return nullptr;
                        }
                        if (ac.op != ConditionOp::Equal && ac.op != ConditionOp::NotEqual) {
                            r.Fail(cw, "a true/false parameter is compared with == or != only");
                            return nullptr;
                        }
                        ac.value = v.get<bool>() ? 1.0 : 0.0;
                    } else {
                        if (!v.is_number()) {
                            r.Fail(cw, "\"" + ac.parameter + "\" is a number, got " + DescribeJson(v));
                            return nullptr;
                        }
                        // Number range-checks and narrows to float. Only a Float parameter uses
                        // the narrowed value; an Int parameter keeps the file's double, since a
                        // float cannot hold all whole numbers above 16777216.
                        float threshold = 0;
                        if (!r.Number(v, JoinIndex(cw, 2), -limits::kMaxAnimatorValue,
                                      limits::kMaxAnimatorValue, "parameter values", threshold)) {
                            return nullptr;
                        }
                        // Compared as the parameter holds it: a float threshold of 0.1 equals SetFloat(0.1f).
                        ac.value = p->defaultValue.type == AnimatorParameterType::Float
                                       ? static_cast<double>(threshold)
                                       : v.get<double>();
                    }
                    tr.conditions.push_back(std::move(ac));
                }
            }
            // An exit time does not count as a condition here, so a transition from "*" with
            // nothing but an exit time is refused too.
            if (tr.FromAnyState() && tr.conditions.empty()) {
                r.Fail(w, "a transition from any state needs a condition, or it would be taken all the time");
                return nullptr;
            }
            // Appending keeps the file order, which is the order in which transitions are tried.
            c->transitions.push_back(std::move(tr));
        }
    }
    return c;
}

}  // namespace engine
