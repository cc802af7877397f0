// Reading and checking scripts before anything runs, so a typo stops the run with a clear message
// instead of producing a report of a journey that never happened.
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/scene/FieldTraits.hpp"
#include "platform/scene/JsonReader.hpp"
#include "platform/scene/Limits.hpp"
#include "platform/scene/SceneFileBuild.hpp"
#include "platform/script/Script.hpp"
#include "platform/ui/InputDevices.hpp"

namespace engine {

namespace {

// Serves only the suggestion for an unknown key; the keys really accepted are the branches in
// ParseScript, so a new key has to be added in both places.
const std::vector<std::string>& TopKeys() {
    static const std::vector<std::string> keys = {"format",   "scene", "seed",  "frameTime",
                                                  "duration", "prefs", "watch", "events"};
    return keys;
}

// Being in this list is what lets a type past CheckEvent. A new type also needs its keys in
// KeysOf, its own branch in CheckEvent and a place in the message there that spells the types out.
const std::vector<std::string>& EventTypes() {
    static const std::vector<std::string> types = {"down",     "move", "up",  "press", "call", "set",
                                                   "snapshot", "app",  "key", "pad",   "axis"};
    return types;
}

// The last return serves "app" and would equally catch any name not handled above, so call this
// only with a type already found in EventTypes.
std::vector<std::string> KeysOf(const std::string& type) {
    if (type == "down" || type == "move" || type == "up") return {"t", "type", "pointer", "x", "y"};
    if (type == "press") return {"t", "type", "button", "target"};
    if (type == "call") return {"t", "type", "target", "method", "argument"};
    if (type == "set") return {"t", "type", "target", "field", "value"};
    if (type == "snapshot") return {"t", "type", "label"};
    if (type == "key") return {"t", "type", "key", "action"};
    if (type == "pad") return {"t", "type", "button", "action"};
    if (type == "axis") return {"t", "type", "axis", "value"};
    return {"t", "type", "event"};
}

// Canvas pixels a touch may be given at: far outside any screen, well inside a float.
constexpr double kMaxTouchPixels = 1.0e5;

// Checks the parts of a script that need the type registry or the device names. A failed check
// records a message and returns normally, so the caller goes on and one reading can list many
// mistakes; ParseScript decides at the end whether the script is usable.
class ScriptReader final {
public:
    ScriptReader(const std::string& label, std::vector<std::string>& errors) : json_(label, errors) {}

    void Fail(const std::string& where, const std::string& message) { json_.Fail(where, message); }
    JsonReader& Reader() { return json_; }

    // The registered type a target names, when it names one ("path:Type" or "Type"); null for a
    // path alone. Sets ok false when the target cannot be right.
    const TypeInfo* TargetType(const Json& target, const std::string& where, bool& ok) {
        if (!target.is_string() || target.get<std::string>().empty()) {
            Fail(where, "expected \"path:Type\", \"path\" or \"Type\", got " + DescribeJson(target));
            ok = false;
            return nullptr;
        }
        const std::string text = target.get<std::string>();
        std::string typeText;
        // Splits at the last colon, so earlier colons stay in the path: "/Level/Player:Jumper"
        // gives the type text "Jumper". Without a colon, "Jumper" is a type as a whole and
        // "/Level/Player" is a path alone, which returns null with ok untouched.
        if (auto colon = text.rfind(':'); colon != std::string::npos) {
            typeText = text.substr(colon + 1);
            // Rejects both an empty path, as in ":Jumper", and a relative one, as in
            // "Level/Player:Jumper".
            if (colon == 0 || text.front() != '/') {
                Fail(where, "the path of \"" + text + "\" must start at the scene root with '/'");
                ok = false;
                return nullptr;
            }
        } else if (text.front() != '/') {
            typeText = text;
        } else {
            return nullptr;
        }
        const TypeInfo* type = nullptr;
        // ParseTypeRef hands back an ordinal as well, but checking a member's name depends on the
        // type alone, so it is dropped here.
        int ordinal = 1;
        std::string error;
        if (!ParseTypeRef(typeText, type, ordinal, error)) {
            Fail(where, error);
            ok = false;
            return nullptr;
        }
        return type;
    }

    // Checks one event and fills t and type, which keep the caller's defaults when the event is
    // not an object. The order matters: the type must be known before its keys can be judged, and
    // stray keys are reported before the values of the expected ones are looked at.
    void CheckEvent(const Json& e, const std::string& where, double& t, std::string& type) {
        if (!e.is_object()) {
            Fail(where, "expected an event object, got " + DescribeJson(e));
            return;
        }
        auto tIt = e.find("t");
        // The test for a missing key comes first because the later ones dereference the iterator.
        // A bad time does not end the check, so a wrong type in the same event is reported too.
        if (tIt == e.end() || !JsonReal(*tIt, false, t) || t < 0 || t > limits::kMaxScriptSeconds) {
            Fail(JoinKey(where, "t"), tIt == e.end() ? "missing"
                                                     : "expected a time from 0 to " +
                                                           FormatNumber(limits::kMaxScriptSeconds) +
                                                           " seconds, got " + DescribeJson(*tIt));
            // JsonReal may already have stored a number that is out of range. Without the reset, a
            // huge time would earn a second message in ParseScript for coming after the end of the
            // run.
            t = 0;
        }
        auto typeIt = e.find("type");
        if (typeIt == e.end() || !typeIt->is_string() ||
            std::find(EventTypes().begin(), EventTypes().end(), typeIt->get<std::string>()) ==
                EventTypes().end()) {
            std::string got = typeIt == e.end() ? "nothing" : DescribeJson(*typeIt);
            Fail(JoinKey(where, "type"),
                 "expected one of down move up press call set snapshot app key pad axis, got " + got +
                     (typeIt != e.end() && typeIt->is_string()
                          ? DidYouMean(typeIt->get<std::string>(), EventTypes())
                          : ""));
            // With no known type there is no list of allowed keys, and going on would call every
            // key of the event wrong.
            return;
        }
        type = typeIt->get<std::string>();
        const auto allowed = KeysOf(type);
        for (const auto& [key, value] : e.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                Fail(JoinKey(where, key), "not a key of a \"" + type + "\" event" + DidYouMean(key, allowed));
            }
        }
        // Looks up a required key and reports it when absent. Callers test the pointer before
        // judging the value, so a missing key gives one message rather than two. The pointer leads
        // into e and lasts no longer than it.
        auto need = [&](const char* key) -> const Json* {
            auto it = e.find(key);
            if (it == e.end()) {
                Fail(JoinKey(where, key), "missing");
                return nullptr;
            }
            return &*it;
        };
        if (type == "down" || type == "move" || type == "up") {
            // The pointer number is optional, unlike x and y, and may run from 0 to 1000000
            // inclusive.
            if (auto it = e.find("pointer"); it != e.end()) {
                long long id = 0;
                if (!JsonWhole(*it, 0, 1000000, id)) {
                    Fail(JoinKey(where, "pointer"),
                         "expected a pointer number of 0 or more, got " + DescribeJson(*it));
                }
            }
            // Both bounds are inclusive and each axis is checked by itself: x = 100000 passes, x =
            // 100001 fails, and a bad x does not hide a bad y.
            for (const char* axis : {"x", "y"}) {
                double v = 0;
                if (const auto* j = need(axis);
                    j != nullptr && (!JsonReal(*j, true, v) || std::fabs(v) > kMaxTouchPixels)) {
                    Fail(JoinKey(where, axis),
                         "expected canvas pixels from " + FormatNumber(-kMaxTouchPixels) + " to " +
                             FormatNumber(kMaxTouchPixels) + ", got " + DescribeJson(*j));
                }
            }
        } else if (type == "press") {
            bool button = e.contains("button");
            bool target = e.contains("target");
            // Equal flags mean that both keys are given or neither is, so this one comparison
            // turns away both mistakes. Past it exactly one key exists, which the const operator[]
            // below relies on, since it must not be asked for an absent key.
            if (button == target) {
                Fail(where,
                     "give either \"button\": \"Type.Operation\" or \"target\": \"/path/of/the/button\"");
            } else if (button) {
                CheckButton(e["button"], JoinKey(where, "button"));
            } else if (!e["target"].is_string() || e["target"].get<std::string>().empty() ||
                       e["target"].get<std::string>().front() != '/') {
                Fail(JoinKey(where, "target"),
                     "expected the button's object path, got " + DescribeJson(e["target"]));
            }
        } else if (type == "call" || type == "set") {
            // Both events name a target and a member of it and differ only in which list the
            // member is sought in. The name can be checked here only if the target gives a type;
            // for a path alone ti stays null, and just the presence and form of the name are
            // checked.
            const bool call = type == "call";
            const char* memberKey = call ? "method" : "field";
            bool ok = true;
            const TypeInfo* ti = nullptr;
            if (const Json* target = need("target")) ti = TargetType(*target, JoinKey(where, "target"), ok);
            const Json* member = need(memberKey);
            if (member != nullptr && (!member->is_string() || member->get<std::string>().empty())) {
                Fail(JoinKey(where, memberKey), "expected a name, got " + DescribeJson(*member));
            } else if (member != nullptr && ti != nullptr) {
                const std::string name = member->get<std::string>();
                if (call && ti->FindMethod(name) == nullptr) {
                    std::vector<std::string> names;
                    for (const auto& m : ti->methods) names.push_back(m.name);
                    Fail(JoinKey(where, memberKey),
                         ti->name + " has no operation \"" + name + "\"" + DidYouMean(name, names));
                } else if (!call && ti->FindField(name) == nullptr) {
                    std::vector<std::string> names;
                    for (const auto& f : ti->fields) names.push_back(f.name);
                    Fail(JoinKey(where, memberKey),
                         ti->name + " has no field \"" + name + "\"" + DidYouMean(name, names));
                }
            }
            if (call) {
                // The argument may be left out, and null passes as well. Whether its kind suits
                // the operation is not decided here; MethodInfo::invoke returns a reason when an
                // argument does not fit.
                if (auto it = e.find("argument"); it != e.end() && (it->is_object() || it->is_array())) {
                    Fail(JoinKey(where, "argument"),
                         "expected a boolean, number or text, got " + DescribeJson(*it));
                } else if (it != e.end()) {
                    // A real number goes where a field's would: it has the same bounds.
                    if (std::string beyond = FieldNumbersBeyondLimits(*it); !beyond.empty())
                        Fail(JoinKey(where, "argument"), beyond);
                }
            } else {
                // Only the presence of the value is checked, so any Json passes at this point,
                // null included, even if it does not suit the field.
                need("value");
            }
        } else if (type == "snapshot") {
            if (auto it = e.find("label"); it != e.end() && !it->is_string()) {
                Fail(JoinKey(where, "label"), "expected a text, got " + DescribeJson(*it));
            }
        } else if (type == "key" || type == "pad" || type == "axis") {
            CheckDevice(where, type, need);
        } else if (type == "app") {
            const Json* ev = need("event");
            if (ev != nullptr && (!ev->is_string() ||
                                  (ev->get<std::string>() != "pause" && ev->get<std::string>() != "resume" &&
                                   ev->get<std::string>() != "quit"))) {
                Fail(JoinKey(where, "event"), "expected pause, resume or quit, got " + DescribeJson(*ev));
            }
        }
    }

    // A template because need is a lambda, whose type cannot be named. Sharing it gives missing
    // device keys the same message as the other events' keys.
    template <typename Need>
    void CheckDevice(const std::string& where, const std::string& type, Need& need) {
        // Axis is the fallback, so the caller has to let only "key", "pad" and "axis" through.
        const DeviceKind kind = type == "key"   ? DeviceKind::Key
                                : type == "pad" ? DeviceKind::Pad
                                                : DeviceKind::Axis;
        // A pad event keeps its name under "button", the key that a press event uses for
        // "Type.Operation"; the two take different values.
        const char* nameKey = kind == DeviceKind::Key ? "key" : kind == DeviceKind::Pad ? "button" : "axis";
        if (const Json* name = need(nameKey)) {
            // An empty canonical name is how an unknown key, button or axis shows itself.
            if (!name->is_string() || CanonicalDeviceName(kind, name->get<std::string>()).empty()) {
                const char* what = kind == DeviceKind::Key ? "an SDL key name (Right, Space, J, ...)"
                                   : kind == DeviceKind::Pad
                                       ? "an SDL game-controller button (a, b, start, dpup, ...)"
                                       : "an SDL game-controller axis (leftx, lefty, rightx, ...)";
                Fail(JoinKey(where, nameKey),
                     std::string("expected ") + what + ", got " + DescribeJson(*name));
            }
        }
        // An axis takes a position, with -1 and 1 both allowed, where keys and pad buttons take an
        // action. KeysOf keeps the two apart: a "value" on a key event has already been reported
        // as a stray key.
        if (kind == DeviceKind::Axis) {
            double v = 0;
            if (const Json* value = need("value");
                value != nullptr && (!JsonReal(*value, true, v) || v < -1 || v > 1))
                Fail(JoinKey(where, "value"), "expected a number from -1 to 1, got " + DescribeJson(*value));
        } else if (const Json* action = need("action");
                   action != nullptr && (!action->is_string() || (action->get<std::string>() != "down" &&
                                                                  action->get<std::string>() != "up"))) {
            Fail(JoinKey(where, "action"), "expected down or up, got " + DescribeJson(*action));
        }
    }

    void CheckButton(const Json& j, const std::string& where) {
        // Anything but a string becomes empty text, which has no dot and so fails with the same
        // message as a malformed name.
        const std::string text = j.is_string() ? j.get<std::string>() : "";
        auto dot = text.find('.');
        // Splits at the first dot and wants text on both sides: "Menu.Play" has its dot at 4 and
        // gives "Menu" and "Play", while ".Play" and "Menu." are refused. In "Menu.Play.Now" the
        // operation sought is "Play.Now".
        if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
            Fail(where, "expected \"Type.Operation\", got " + DescribeJson(j));
            return;
        }
        const TypeInfo* type = nullptr;
        int ordinal = 1;
        std::string error;
        if (!ParseTypeRef(text.substr(0, dot), type, ordinal, error)) {
            Fail(where, error);
        } else if (type->FindMethod(text.substr(dot + 1)) == nullptr) {
            Fail(where, type->name + " has no operation \"" + text.substr(dot + 1) + "\"");
        }
    }

private:
    JsonReader json_;
};

}  // namespace

// Works in two stages. The loop reads each key in whatever order the Json yields them, and the
// checks that relate events to the duration wait until it is over. Only text that does not parse
// or has the wrong format ends the reading early; other mistakes are gathered in errors.
std::optional<Script> ParseScript(std::string_view text, const std::string& fileLabel,
                                  std::vector<std::string>& errors) {
    auto root = ParseJsonText(text, fileLabel, errors);
    if (!root) return std::nullopt;
    ScriptReader r(fileLabel, errors);
    if (!r.Reader().CheckFormat(*root, kScriptFormat)) return std::nullopt;
    Script s;
    bool durationGiven = false;
    for (const auto& [key, value] : root->items()) {
        if (key == "format") continue;
        if (key == "scene") {
            if (value.is_string() && !value.get<std::string>().empty())
                s.scene = value.get<std::string>();
            else
                r.Fail(key, "expected a scene name, got " + DescribeJson(value));
        } else if (key == "seed") {
            long long seed = 0;
            // The seed is read through a signed type, so the largest one accepted is
            // 9223372036854775807, half the range of the field that stores it.
            if (JsonWhole(value, 0, static_cast<unsigned long long>(std::numeric_limits<long long>::max()),
                          seed)) {
                s.seed = static_cast<std::uint64_t>(seed);
            } else {
                r.Fail(key, "expected a whole number of 0 or more, got " + DescribeJson(value));
            }
        } else if (key == "frameTime") {
            double ft = 0;
            // The range is tested on the double, before narrowing. As a float 0.1 is slightly more
            // than 0.1, so testing afterwards would refuse the upper bound itself.
            if (JsonReal(value, true, ft) && ft >= 0.001 && ft <= 0.1)
                s.frameTime = static_cast<float>(ft);
            else
                r.Fail(key, "expected seconds from 0.001 to 0.1, got " + DescribeJson(value));
        } else if (key == "duration") {
            double d = 0;
            if (JsonReal(value, false, d) && d >= 0 && d <= limits::kMaxScriptSeconds) {
                s.duration = d;
                // Tells a duration of 0 that was written from one that was left out. It stays
                // false for a refused duration, so the events are not also measured against a bad
                // end.
                durationGiven = true;
            } else {
                r.Fail(key, "expected seconds from 0 to " + FormatNumber(limits::kMaxScriptSeconds) +
                                ", got " + DescribeJson(value));
            }
        } else if (key == "prefs") {
            if (!value.is_object()) {
                r.Fail(key, "expected an object of preference values, got " + DescribeJson(value));
                continue;
            }
            for (const auto& [pk, pv] : value.items()) {
                long long whole = 0;
                if (pv.is_string()) {
                    // Preferences are texts or whole numbers within the range of int: 2147483647
                    // is kept and 2147483648 is refused.
                    s.prefs[pk] = pv;
                } else if (JsonWhole(pv, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                     whole)) {
                    s.prefs[pk] = whole;
                } else {
                    r.Fail(JoinKey(key, pk), "expected a whole number or a text, got " + DescribeJson(pv));
                }
            }
        } else if (key == "watch") {
            if (!value.is_array()) {
                r.Fail(key,
                       "expected a list of object paths and component types, got " + DescribeJson(value));
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                const Json& w = value[i];
                if (!w.is_string() || w.get<std::string>().empty()) {
                    r.Fail(JoinIndex(key, i),
                           "expected an object path or a component type, got " + DescribeJson(w));
                    continue;
                }
                const std::string entry = w.get<std::string>();
                // A type must be known now, because WatchedObjects passes over unknown types
                // without a word. A path is not looked up, since no scene is loaded here; if
                // nothing is there at a snapshot, the report shows null.
                if (entry.front() != '/') {
                    const TypeInfo* type = nullptr;
                    int ordinal = 1;
                    std::string error;
                    if (!ParseTypeRef(entry, type, ordinal, error)) {
                        r.Fail(JoinIndex(key, i), error);
                        continue;
                    }
                }
                s.watch.push_back(entry);
            }
        } else if (key == "events") {
            if (!value.is_array()) {
                r.Fail(key, "expected a list of events, got " + DescribeJson(value));
                continue;
            }
            // Tested before the loop, so an oversized list costs one message instead of a check of
            // each event.
            if (value.size() > limits::kMaxScriptEvents) {
                r.Fail(key, "more than " + std::to_string(limits::kMaxScriptEvents) + " events");
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                ScriptEvent e;
                // Holds the index as written in the file. The sort below may move the event, and
                // messages about it must still point to the right place.
                e.where = JoinIndex(key, i);
                r.CheckEvent(value[i], e.where, e.t, e.type);
                e.data = value[i];
                s.events.push_back(std::move(e));
            }
        } else {
            r.Fail(key, "unknown key" + DidYouMean(key, TopKeys()));
        }
    }
    // Finds the latest time by looking at all events, because they are not sorted yet and may be
    // written in any order.
    double last = 0;
    for (const auto& e : s.events) last = std::max(last, e.t);
    if (!durationGiven) {
        // One second to see what the last event did, within the longest run there is.
        s.duration = s.events.empty() ? 1.0 : std::min(last + 1.0, limits::kMaxScriptSeconds);
    } else {
        // Needed only for a written duration, as a derived one is never earlier than the last
        // event. An event exactly at the end is accepted.
        for (const auto& e : s.events) {
            if (e.t > s.duration)
                r.Fail(JoinKey(e.where, "t"),
                       "comes after the end of the run (duration " + Json(s.duration).dump() + ")");
        }
    }
    // Events at the same time run in the order they are written.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.t < b.t; });
    // The one gate for the checks above, which merely record their messages. Events and settings
    // that failed may still sit in s, so it must not be returned before this test.
    if (!r.Reader().Clean()) return std::nullopt;
    return s;
}

}  // namespace engine
