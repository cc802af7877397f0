/*
 * Gives a field type its static Write, Read and Remap functions by template specialisation, so the
 * choice is made at compile time. Lists, pairs and records call the traits of their parts, which
 * lets values nest. Read returns nothing: a mismatch goes to ctx.Fail together with the text of
 * Expected(). References to objects, components and templates are handed to the context with a
 * callback that holds the address of the field, so the field must not move before the callback has
 * run. Remap changes the fields that point at objects or components and does nothing for plain
 * values.
 */
#pragma once
// How each kind of field value is written to JSON, read from it, copied and remapped. Values look
// the same in scene files and in reports: vectors as arrays, colours as "#rrggbbaa", enumeration
// members by name, references as object paths, assets by path. A field type of the game's own
// adds its specialisation beside the type, in a header only registration blocks include.

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/AssetRef.hpp"
#include "platform/scene/EnumNames.hpp"
#include "platform/scene/FieldContext.hpp"
#include "platform/scene/FieldTraitsDecl.hpp"
#include "platform/scene/TemplateRef.hpp"

namespace engine {

// Chosen when no specialisation matches. The condition depends on F, so the assertion fires only
// when such a type is really used, not when the header is read. The default for Enable stands in
// FieldTraitsDecl.hpp, since a default argument may be given only once.
template <class F, class Enable>
struct FieldTraits {
    static_assert(sizeof(F) == 0, "no FieldTraits for this field type");
};

// Strict on purpose of type: the numbers 0 and 1 are refused, and v keeps its value after a
// failure.
template <>
struct FieldTraits<bool> {
    static const char* Expected() { return "a boolean"; }
    static Json Write(bool v, const WriteContext&) { return v; }
    static void Read(bool& v, const Json& j, ReadContext& ctx) {
        if (j.is_boolean())
            v = j.get<bool>();
        else
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
    }
    static void Remap(bool&, const RemapTable&) {}
};

// Number conversions that refuse values the target cannot hold (a file's 1e40 is an error, not
// undefined behaviour). JsonWhole also takes a float with no fraction, as designers write "2.0".
bool JsonWhole(const Json& j, long long min, unsigned long long max, long long& out);
// With asFloat set the number must also lie within the range of float, but out still receives the
// double and the caller narrows it.
bool JsonReal(const Json& j, bool asFloat, double& out);
// A float as the double whose shortest text reads back as the same float, so 0.1f is written 0.1.
double JsonFloat(float v);

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static const char* Expected() { return "a whole number"; }
    static Json Write(I v, const WriteContext&) { return v; }
    static void Read(I& v, const Json& j, ReadContext& ctx) {
        long long x = 0;
        // For a signed 8-bit field the range is -128 to 127, so 300 is refused here rather than
        // wrapped to 44.
        if (JsonWhole(j, static_cast<long long>(std::numeric_limits<I>::min()),
                      static_cast<unsigned long long>(std::numeric_limits<I>::max()), x)) {
            // The cast cannot lose anything after the range check. For a 64-bit unsigned field it
            // also turns a negative x back into the large value it stands for.
            v = static_cast<I>(x);
        } else if (j.is_number()) {
            // A number that was refused gets its own wording, because "expected a whole number,
            // got 300" would puzzle the reader. A fraction such as 2.5 ends up here too.
            ctx.Fail(std::string("expected ") + Expected() + " that fits, got " + DescribeJson(j));
        } else {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
        }
    }
    static void Remap(I&, const RemapTable&) {}
};

template <class R>
struct FieldTraits<R, std::enable_if_t<std::is_floating_point_v<R>>> {
    static const char* Expected() { return "a number"; }
    static Json Write(R v, const WriteContext&) {
        // Floats go out with the shortest text that reads back the same float.
        if constexpr (std::is_same_v<R, float>)
            return JsonFloat(v);
        else
            return static_cast<double>(v);
    }
    static void Read(R& v, const Json& j, ReadContext& ctx) {
        double x = 0;
        // Only a float field is held to the float range: 1e300 is refused there but accepted by a
        // double field.
        if (JsonReal(j, std::is_same_v<R, float>, x))
            v = static_cast<R>(x);
        else
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
    }
    static void Remap(R&, const RemapTable&) {}
};

// Null reads as an empty text, while an empty text is written as "" and not as null.
template <>
struct FieldTraits<std::string> {
    static const char* Expected() { return "a text"; }
    static Json Write(const std::string& v, const WriteContext&) { return v; }
    static void Read(std::string& v, const Json& j, ReadContext& ctx) {
        if (j.is_string())
            v = j.get<std::string>();
        else if (j.is_null())
            v.clear();
        else
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
    }
    static void Remap(std::string&, const RemapTable&) {}
};

// Read also takes three numbers, so a position written for a Vec3 can be given to a Vec2. The
// third must be a number but is then dropped: [1, 2, 9] gives (1, 2).
template <>
struct FieldTraits<Vec2> {
    static const char* Expected() { return "two numbers"; }
    static Json Write(Vec2 v, const WriteContext&) { return Json::array({JsonFloat(v.x), JsonFloat(v.y)}); }
    static void Read(Vec2& v, const Json& j, ReadContext& ctx) {
        double x = 0;
        double y = 0;
        if (j.is_array() && (j.size() == 2 || j.size() == 3) && JsonReal(j[0], true, x) &&
            JsonReal(j[1], true, y) && (j.size() == 2 || j[2].is_number())) {
            // Assigned in one step after both parts have passed, so a bad second number does not
            // leave a half-changed vector.
            v = {static_cast<float>(x), static_cast<float>(y)};
        } else {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
        }
    }
    static void Remap(Vec2&, const RemapTable&) {}
};

// Two numbers are enough for Read, and z then becomes 0 whatever it was before: [1, 2] gives (1,
// 2, 0). Write puts out all three.
template <>
struct FieldTraits<Vec3> {
    static const char* Expected() { return "two or three numbers"; }
    static Json Write(Vec3 v, const WriteContext&) {
        return Json::array({JsonFloat(v.x), JsonFloat(v.y), JsonFloat(v.z)});
    }
    static void Read(Vec3& v, const Json& j, ReadContext& ctx) {
        double c[3] = {0, 0, 0};
        bool ok = j.is_array() && (j.size() == 2 || j.size() == 3);
        // The loop stops at the first element that is not a usable float; c is copied to v only if
        // none failed.
        for (std::size_t i = 0; ok && i < j.size(); ++i) ok = JsonReal(j[i], true, c[i]);
        if (!ok) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
            return;
        }
        v = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
    }
    static void Remap(Vec3&, const RemapTable&) {}
};

// "#rrggbb" or "#rrggbbaa"; false when the text is not a colour.
bool ParseColor(const std::string& text, Color& out);
// The text has eight digits even for an opaque colour, so red comes out as "#ff0000ff".
std::string FormatColor(const Color& c);
// The colour that FormatColor's text reads back as: each channel clamped and rounded to a byte.
Color RoundColor(const Color& c);

template <>
struct FieldTraits<Color> {
    static const char* Expected() { return "a colour \"#rrggbb\" or \"#rrggbbaa\""; }
    static Json Write(const Color& c, const WriteContext&) { return FormatColor(c); }
    static void Read(Color& c, const Json& j, ReadContext& ctx) {
        // The type test must come first, because get<std::string>() throws on a value that is not
        // a string. ParseColor assigns c only after the whole text has passed.
        if (!j.is_string() || !ParseColor(j.get<std::string>(), c)) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
        }
    }
    static void Remap(Color&, const RemapTable&) {}
};

// Works for an enumeration whose names are listed in EnumNames<E>::members; both directions search
// that table from its start. Expected() builds its text from the same table, so it returns a
// std::string and not a literal as the other traits do.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Expected() {
        std::string s = "one of";
        for (const auto& [n, v] : EnumNames<E>::members) s += " " + n;
        return s;
    }
    static Json Write(E v, const WriteContext&) {
        for (const auto& [n, m] : EnumNames<E>::members) {
            // When two names share one value, the one listed first is written, though Read accepts
            // either.
            if (m == v) return n;
        }
        // A value with no entry in the table still goes out, as its number. Read takes names only.
        return static_cast<long long>(v);
    }
    static void Read(E& v, const Json& j, ReadContext& ctx) {
        if (j.is_string()) {
            for (const auto& [n, m] : EnumNames<E>::members) {
                // The comparison is exact, including upper and lower case.
                if (n == j.get<std::string>()) {
                    v = m;
                    return;
                }
            }
        }
        ctx.Fail("expected " + Expected() + ", got " + DescribeJson(j));
    }
    static void Remap(E&, const RemapTable&) {}
};

// A handle that yields no object is written as null, and null resets the handle on reading.
template <>
struct FieldTraits<Handle<GameObject>> {
    static const char* Expected() { return "an object path"; }
    static Json Write(const Handle<GameObject>& h, const WriteContext& ctx) {
        if (GameObject* o = h.Get()) return ctx.PathOf(*o);
        return nullptr;
    }
    static void Read(Handle<GameObject>& h, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            h.Reset();
        } else if (j.is_string()) {
            // The callback holds h by reference and may run after Read has returned, so the handle
            // must still be at the same address then. The text it returns is an error message, and
            // an empty one means success.
            ctx.ResolveObject(j.get<std::string>(), [&h](GameObject* o) -> std::string {
                h.Reset(o);
                return "";
            });
        } else {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
        }
    }
    static void Remap(Handle<GameObject>& h, const RemapTable& t) {
        // An empty handle is skipped, so Map is given a real object.
        if (GameObject* o = h.Get()) h.Reset(t.Map(o));
    }
};

std::string ComponentTypeName(const Component& c);
// "Type", or "Type#N" for the N-th component of that type (or one derived from it) on its object,
// counted as references are looked up, so what is written reads back to the same component.
std::string ComponentReferenceName(const Component& c);

// A reference to a component (or an interface a component implements): "path:Type" ("path:Type#2"
// for the second of that type there), or a path alone for the first matching component on that
// object.
template <class T>
struct FieldTraits<Handle<T>, std::enable_if_t<!std::is_same_v<T, GameObject>>> {
    static const char* Expected() { return "a component reference \"path:Type\""; }
    static Json Write(const Handle<T>& h, const WriteContext& ctx) {
        T* t = h.Get();
        // T may be an interface that does not derive from Component, so the cast goes across the
        // object's run-time type and T must be polymorphic. A null t gives a null c.
        auto* c = dynamic_cast<Component*>(t);
        // A component without an object has no path to be written under, so it is written as null
        // like an empty handle.
        if (c == nullptr || !c->HasObject()) return nullptr;
        return ctx.PathOf(c->Object()) + ":" + ComponentReferenceName(*c);
    }
    static void Read(Handle<T>& h, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            h.Reset();
            return;
        }
        if (!j.is_string()) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
            return;
        }
        std::string text = j.get<std::string>();
        std::string path = text;
        std::string type;
        // The last colon splits the text, so an object path may contain colons itself:
        // "a/b:Type#2" gives the path "a/b" and the type "Type#2". Without a colon the whole text
        // is the path and type stays empty.
        if (auto colon = text.rfind(':'); colon != std::string::npos) {
            path = text.substr(0, colon);
            type = text.substr(colon + 1);
        }
        ctx.ResolveComponent(path, type, [&h](Component* c) -> std::string {
            // The text names a component freely, so whether it really is a T can be tested only
            // once it has been found. On a mismatch the handle is left alone and the message goes
            // back to the context.
            T* t = dynamic_cast<T*>(c);
            if (t == nullptr) return "the component there is not of the expected kind";
            h.Reset(t);
            return "";
        });
    }
    static void Remap(Handle<T>& h, const RemapTable& t) {
        if (T* p = h.Get()) {
            auto* c = dynamic_cast<Component*>(p);
            // The component is mapped as a Component and then cast back to T. If the result is not
            // a T, the cast gives null and the handle is reset to null.
            if (c != nullptr) h.Reset(dynamic_cast<T*>(t.Map(c)));
        }
    }
};

// Holds a handle to a GameObject like an object reference, but is named and looked up through the
// template functions of the context, since it may stand for a template file as well as an object
// path.
template <>
struct FieldTraits<TemplateRef> {
    static const char* Expected() { return "a template file or an object path"; }
    static Json Write(const TemplateRef& r, const WriteContext& ctx) {
        if (GameObject* o = r.Get()) return ctx.TemplateName(*o);
        return nullptr;
    }
    static void Read(TemplateRef& r, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            r.object.Reset();
        } else if (j.is_string()) {
            ctx.ResolveTemplate(j.get<std::string>(), [&r](GameObject* o) -> std::string {
                r.object.Reset(o);
                return "";
            });
        } else {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
        }
    }
    static void Remap(TemplateRef& r, const RemapTable& t) {
        if (GameObject* o = r.Get()) r.object.Reset(t.Map(o));
    }
};

// An asset is written as its path; reading one loads it.
template <class T>
struct FieldTraits<AssetRef<T>> {
    static const char* Expected() { return "an asset path"; }
    static Json Write(const AssetRef<T>& r, const WriteContext&) {
        // Only the path decides what is written; the loaded asset itself is not consulted.
        if (r.path.empty()) return nullptr;
        return r.path;
    }
    static void Read(AssetRef<T>& r, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            // Drops the path and this field's share of the loaded asset together.
            r = {};
            return;
        }
        if (!j.is_string()) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
            return;
        }
        std::string error;
        // The requested type travels as typeid(T), because LoadAsset hands back a pointer that
        // does not carry T.
        auto p = ctx.LoadAsset(j.get<std::string>(), typeid(T), error);
        if (!p) {
            // LoadAsset may fail without giving a reason; the message then at least names the
            // path.
            ctx.Fail(error.empty() ? "missing asset \"" + j.get<std::string>() + "\"" : error);
            return;
        }
        // Path and asset change together and only after loading has succeeded, so a failed read
        // keeps the earlier pair intact.
        r.path = j.get<std::string>();
        // This cast is not checked at run time. It relies on LoadAsset returning an object of the
        // type it was asked for.
        r.asset = std::static_pointer_cast<T>(p);
    }
    // Assets are not part of the objects being remapped, so a copied field keeps sharing the same
    // one.
    static void Remap(AssetRef<T>&, const RemapTable&) {}
};

template <class F>
struct FieldTraits<std::vector<F>> {
    static const char* Expected() { return "a list"; }
    static Json Write(const std::vector<F>& v, const WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldTraits<F>::Write(e, ctx));
        return a;
    }
    static void Read(std::vector<F>& v, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
            return;
        }
        // Elements are filled in place; deferred references keep pointing at them, so the list
        // is sized once and never grows afterwards.
        v.clear();
        // Clearing before resizing makes the elements new ones. A record that leaves out a key
        // then starts from its default and not from the old element at that index.
        v.resize(j.size());
        // An element that fails keeps its default and the others are still read, so the list has
        // the length of the JSON array either way.
        for (std::size_t i = 0; i < j.size(); ++i) FieldTraits<F>::Read(v[i], j[i], ctx);
    }
    static void Remap(std::vector<F>& v, const RemapTable& t) {
        for (auto& e : v) FieldTraits<F>::Remap(e, t);
    }
};

// A pair is written as [first, second]; a list of pairs is how maps appear in files and reports.
template <class A, class B>
struct FieldTraits<std::pair<A, B>> {
    static const char* Expected() { return "a pair [key, value]"; }
    static Json Write(const std::pair<A, B>& p, const WriteContext& ctx) {
        return Json::array({FieldTraits<A>::Write(p.first, ctx), FieldTraits<B>::Write(p.second, ctx)});
    }
    static void Read(std::pair<A, B>& p, const Json& j, ReadContext& ctx) {
        // Exactly two elements are required; with any other count neither half is touched.
        if (!j.is_array() || j.size() != 2) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
            return;
        }
        // The halves are read independently, so a bad key does not hide a bad value.
        FieldTraits<A>::Read(p.first, j[0], ctx);
        FieldTraits<B>::Read(p.second, j[1], ctx);
    }
    static void Remap(std::pair<A, B>& p, const RemapTable& t) {
        FieldTraits<A>::Remap(p.first, t);
        FieldTraits<B>::Remap(p.second, t);
    }
};

// Needs its own traits because std::vector<bool> packs its elements: v[i] gives a proxy object,
// which cannot bind to the bool& that FieldTraits<bool>::Read takes.
template <>
struct FieldTraits<std::vector<bool>> {
    static const char* Expected() { return "a list of booleans"; }
    static Json Write(const std::vector<bool>& v, const WriteContext&) {
        Json a = Json::array();
        for (bool b : v) a.push_back(b);
        return a;
    }
    static void Read(std::vector<bool>& v, const Json& j, ReadContext& ctx) {
        // Cleared before the type test, so input that is not an array leaves the list empty, where
        // the general list keeps its old content.
        v.clear();
        if (!j.is_array()) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
            return;
        }
        for (const auto& e : j) {
            if (!e.is_boolean()) {
                ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
                // The elements before the bad one stay: [true, 1, false] leaves one element and
                // one message about the whole list.
                return;
            }
            v.push_back(e.get<bool>());
        }
    }
    static void Remap(std::vector<bool>&, const RemapTable&) {}
};

// Plain records (saved data and the like): a struct whose fields are listed once each, by member,
// in the order they are written, inside namespace engine:
//   SILKLINE_RECORD(silkline::GameData::LevelGame, star, point)
// (a record with private fields befriends engine::RecordFields<itself>).
template <class R, class F>
struct RecordField {
    // Points at the literal the macro makes from the member's name, so it needs no owner. It is
    // also the key in the JSON object.
    const char* name;
    F R::*member;
};
// Lets the compiler deduce F from the member pointer; the macro knows the record type and the
// member name but not the member's type.
template <class R, class F>
constexpr RecordField<R, F> MakeRecordField(const char* name, F R::*member) {
    return {name, member};
}
// Declared without a body. A type that was never listed as a record therefore has no Get(), and
// the record traits below drop out for it instead of causing an error.
template <class R>
struct RecordFields;

// Each expansion ends in a comma, and the last one is allowed because the entries sit in a braced
// list.
#define SILKLINE_RECORD_FIELD(R, member) ::engine::MakeRecordField<R>(#member, &R::member),
// Get() returns a tuple because each entry has its own type, given by the member it points at. The
// closing semicolon is left to the place of use.
#define SILKLINE_RECORD(Type, ...)                                                          \
    template <>                                                                             \
    struct RecordFields<Type> {                                                             \
        static auto Get() {                                                                 \
            return std::tuple{SILKLINE_FOR_EACH(SILKLINE_RECORD_FIELD, Type, __VA_ARGS__)}; \
        }                                                                                   \
    }

// Matches just the types for which RecordFields<R>::Get() is a valid expression. The fields are
// then walked with std::apply and a comma fold, which runs from left to right in the listed order.
template <class R>
struct FieldTraits<R, std::void_t<decltype(RecordFields<R>::Get())>> {
    static const char* Expected() { return "an object of fields"; }
    static Json Write(const R& r, const WriteContext& ctx) {
        Json o = Json::object();
        std::apply(
            [&](auto... f) {
                ((o[f.name] =
                      FieldTraits<std::remove_cvref_t<decltype(r.*(f.member))>>::Write(r.*(f.member), ctx)),
                 ...);
            },
            RecordFields<R>::Get());
        return o;
    }
    static void Read(R& r, const Json& j, ReadContext& ctx) {
        if (!j.is_object()) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
            return;
        }
        // A key that is absent leaves its field as it was, so records can gain fields without
        // breaking older data. The contains test has to come before j[f.name], as a const Json may
        // only be indexed with a key it has. Keys that match no field are passed over silently.
        std::apply(
            [&](auto... f) {
                ((j.contains(f.name) ? FieldTraits<std::remove_cvref_t<decltype(r.*(f.member))>>::Read(
                                           r.*(f.member), j[f.name], ctx)
                                     : void()),
                 ...);
            },
            RecordFields<R>::Get());
    }
    // Visits every listed field, so a reference deep inside a record, pair or list is reached as
    // well; plain fields cost only an empty call.
    static void Remap(R& r, const RemapTable& t) {
        std::apply(
            [&](auto... f) {
                (FieldTraits<std::remove_cvref_t<decltype(r.*(f.member))>>::Remap(r.*(f.member), t), ...);
            },
            RecordFields<R>::Get());
    }
};

}  // namespace engine
