#pragma once
// The registry of component types: a factory, the fields (name, type, tuned or runtime, read and
// write) and the named operations with no argument or one. Scene files, reports, scripts, buttons
// and animation events all go through it. Registering a component is one declaration beside it:
//
//   SILKLINE_COMPONENT(Walker, t.Field("speedMove", &Walker::speedMove)
//                               .Runtime("hpCurrent", &Walker::hpCurrent)
//                               .Method("LossHp", &Walker::LossHp))

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/object/Component.hpp"

namespace engine {

using Json = nlohmann::json;
class GameObject;

// Maps template objects and components to their copies while a spawn remaps references.
struct RemapTable {
    std::map<const EngineObject*, EngineObject*> map;
    template <class T>
    T* Map(T* p) const {
        auto it = map.find(static_cast<const EngineObject*>(p));
        return it == map.end() ? p : static_cast<T*>(static_cast<EngineObject*>(it->second));
    }
};

// Where read values come from. Reference resolution may be deferred until every object of the
// file exists; assign callbacks return an error text, or "" when the value fit.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // Reports an error at the field being read.
    virtual void Fail(const std::string& message) = 0;
    virtual void ResolveObject(const std::string& path, std::function<std::string(GameObject*)> assign) = 0;
    virtual void ResolveComponent(const std::string& path, const std::string& type,
                                  std::function<std::string(Component*)> assign) = 0;
    // A template object field: a template file ("templates/bullet.json") or an object path.
    virtual void ResolveTemplate(const std::string& ref, std::function<std::string(GameObject*)> assign) = 0;
    // Loads an asset of the given kind by its path under assets/; null with error set when missing.
    virtual std::shared_ptr<void> LoadAsset(const std::string& path, std::type_index kind, std::string& error) = 0;
};

// How written values name what they refer to.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual std::string PathOf(const GameObject& object) const;
    virtual std::string TemplateName(const GameObject& object) const;
};

// Short description of a JSON value for "expected ..., got ..." messages.
std::string DescribeJson(const Json& value);

struct FieldInfo {
    std::string name;
    bool tuned = true;
    std::string expected;  // "a number", "an object path", ...
    std::function<Json(const Component&, const WriteContext&)> write;
    std::function<void(Component&, const Json&, ReadContext&)> read;
    std::function<void(Component&, const Component&)> copy;
    std::function<void(Component&, const RemapTable&)> remap;
};

enum class ArgKind { None, Bool, Int, Float, String };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Returns "" on success, else why the argument did not fit.
    std::function<std::string(Component&, const Json&)> invoke;
};

class TypeInfo final {
public:
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<std::shared_ptr<Component>()> factory;  // empty for abstract bases
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<const TypeInfo*> bases;

    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName) const;
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view methodName) const;
    [[nodiscard]] bool IsA(const TypeInfo& other) const;
};

class TypeRegistry final {
public:
    static TypeRegistry& Instance();

    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
    [[nodiscard]] const TypeInfo* FindFor(const Component& c) const { return Find(typeid(c)); }
    [[nodiscard]] std::vector<const TypeInfo*> All() const;

    // Registration happens in static initialisers, before main; the registry builds itself on
    // first use so bases can be registered in any translation unit.
    static void AddPending(std::type_index type, std::function<void()> build);
    TypeInfo& Ensure(std::type_index type);
    TypeInfo& Create(std::string name, std::type_index type);

private:
    TypeRegistry() = default;
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

// ---- enumerations by member name ----

template <class E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, E>> members;
};
template <class E>
bool RegisterEnum(std::vector<std::pair<std::string, E>> members) {
    EnumNames<E>::members = std::move(members);
    return true;
}
#define SILKLINE_ENUM(E, ...) \
    [[maybe_unused]] static const bool silkline_enum_##E = ::engine::RegisterEnum<E>({__VA_ARGS__});

}  // namespace engine

#include "platform/scene/FieldTraits.hpp"

namespace engine {

template <class C>
class TypeBuilder final {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Takes over the fields and operations of an already registered base class.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, C>);
        TypeInfo& base = TypeRegistry::Instance().Ensure(typeid(B));
        for (const auto& f : base.fields) info_.fields.push_back(f);
        for (const auto& m : base.methods) info_.methods.push_back(m);
        info_.bases.push_back(&base);
        for (const TypeInfo* b : base.bases) info_.bases.push_back(b);
        return *this;
    }

    template <class F, class Owner>
    TypeBuilder& Field(std::string name, F Owner::*member) {
        return AddField(std::move(name), member, true);
    }
    template <class F, class Owner>
    TypeBuilder& Runtime(std::string name, F Owner::*member) {
        return AddField(std::move(name), member, false);
    }

    template <class Owner>
    TypeBuilder& Method(std::string name, void (Owner::*fn)()) {
        static_assert(std::is_base_of_v<Owner, C>);
        Replace(MethodInfo{name, ArgKind::None, [fn](Component& c, const Json&) -> std::string {
                               (static_cast<C&>(c).*fn)();
                               return "";
                           }});
        return *this;
    }
    template <class Owner, class A>
    TypeBuilder& Method(std::string name, void (Owner::*fn)(A)) {
        static_assert(std::is_base_of_v<Owner, C>);
        using Arg = std::remove_cvref_t<A>;
        Replace(MethodInfo{name, ArgKindOf<Arg>(), [fn](Component& c, const Json& arg) -> std::string {
                               Arg value{};
                               std::string err = ConvertArgument(arg, value);
                               if (!err.empty()) return err;
                               (static_cast<C&>(c).*fn)(value);
                               return "";
                           }});
        return *this;
    }

private:
    template <class F, class Owner>
    TypeBuilder& AddField(std::string name, F Owner::*member, bool tuned) {
        static_assert(std::is_base_of_v<Owner, C>);
        FieldInfo f;
        f.name = std::move(name);
        f.tuned = tuned;
        f.expected = FieldTraits<F>::Expected();
        f.write = [member](const Component& c, const WriteContext& ctx) {
            return FieldTraits<F>::Write(static_cast<const C&>(c).*member, ctx);
        };
        f.read = [member](Component& c, const Json& j, ReadContext& ctx) {
            FieldTraits<F>::Read(static_cast<C&>(c).*member, j, ctx);
        };
        f.copy = [member](Component& dst, const Component& src) {
            static_cast<C&>(dst).*member = static_cast<const C&>(src).*member;
        };
        f.remap = [member](Component& c, const RemapTable& table) {
            FieldTraits<F>::Remap(static_cast<C&>(c).*member, table);
        };
        for (auto& existing : info_.fields) {
            if (existing.name == f.name) {
                existing = std::move(f);
                return *this;
            }
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }
    void Replace(MethodInfo m) {
        for (auto& existing : info_.methods) {
            if (existing.name == m.name) {
                existing = std::move(m);
                return;
            }
        }
        info_.methods.push_back(std::move(m));
    }
    template <class A>
    static constexpr ArgKind ArgKindOf() {
        if constexpr (std::is_same_v<A, bool>) return ArgKind::Bool;
        else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) return ArgKind::Int;
        else if constexpr (std::is_floating_point_v<A>) return ArgKind::Float;
        else return ArgKind::String;
    }
    template <class A>
    static std::string ConvertArgument(const Json& arg, A& out) {
        if constexpr (std::is_same_v<A, bool>) {
            if (!arg.is_boolean()) return "expected a boolean argument, got " + DescribeJson(arg);
            out = arg.get<bool>();
        } else if constexpr (std::is_enum_v<A>) {
            long long whole = 0;
            if (JsonWhole(arg, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), whole)) {
                out = static_cast<A>(whole);
            } else if (arg.is_string()) {
                for (const auto& [n, v] : EnumNames<A>::members) {
                    if (n == arg.get<std::string>()) {
                        out = v;
                        return "";
                    }
                }
                return "unknown member " + DescribeJson(arg);
            } else {
                return "expected a member name, got " + DescribeJson(arg);
            }
        } else if constexpr (std::is_integral_v<A>) {
            long long whole = 0;
            if (!JsonWhole(arg, static_cast<long long>(std::numeric_limits<A>::min()),
                           static_cast<unsigned long long>(std::numeric_limits<A>::max()), whole)) {
                return "expected a whole number argument, got " + DescribeJson(arg);
            }
            out = static_cast<A>(whole);
        } else if constexpr (std::is_floating_point_v<A>) {
            double real = 0;
            if (!JsonReal(arg, std::is_same_v<A, float>, real)) return "expected a number argument, got " + DescribeJson(arg);
            out = static_cast<A>(real);
        } else if constexpr (std::is_same_v<A, std::string>) {
            if (arg.is_string()) out = arg.get<std::string>();
            else if (!arg.is_null()) out = arg.dump();
        } else {
            static_assert(sizeof(A) == 0, "operations take no argument, or a bool, number, enum or text");
        }
        return "";
    }

    TypeInfo& info_;
};

template <class C>
bool RegisterComponent(std::string name, std::function<void(TypeBuilder<C>&)> build) {
    TypeRegistry::AddPending(typeid(C), [name = std::move(name), build = std::move(build)]() {
        TypeInfo& info = TypeRegistry::Instance().Create(name, typeid(C));
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
            info.factory = [] { return std::static_pointer_cast<Component>(std::make_shared<C>()); };
        }
        TypeBuilder<C> builder(info);
        build(builder);
    });
    return true;
}

#define SILKLINE_COMPONENT(Type, ...)                                                                 \
    [[maybe_unused]] static const bool silkline_registered_##Type =                                   \
        ::engine::RegisterComponent<Type>(#Type, [](::engine::TypeBuilder<Type>& t) { (void)t; __VA_ARGS__; });

}  // namespace engine
