#pragma once
// How a component type registers itself: one block in its .cpp file, each field and operation
// named once by its member, in the order reports write them.
//
//   SILKLINE_COMPONENT(Walker) {
//       SILKLINE_FIELD(speedMove);     // tuned: read from scene files, written by reports
//       SILKLINE_RUNTIME(hpCurrent);   // runtime state: written by reports, never read
//       SILKLINE_METHOD(LossHp);       // callable from scripts, buttons and animation events
//       SILKLINE_METHOD(Jump, float);  // an overloaded operation names the argument it takes
//   }
//
// The fields and operations of the registered class a component derives from come first, without
// being named: the registry finds that class itself. A field or operation registered again under
// the same name replaces the inherited one in place.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/scene/EnumNames.hpp"
#include "platform/scene/FieldTraits.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

template <class C>
class TypeBuilder final {
public:
    using Type = C;

    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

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
        f.cppType = typeid(F);
        f.address = [member](Component& c) -> void* { return &(static_cast<C&>(c).*member); };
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
        if constexpr (std::is_same_v<A, bool>)
            return ArgKind::Bool;
        else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
            return ArgKind::Int;
        else if constexpr (std::is_floating_point_v<A>)
            return ArgKind::Float;
        else
            return ArgKind::String;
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
            if (!JsonReal(arg, std::is_same_v<A, float>, real))
                return "expected a number argument, got " + DescribeJson(arg);
            out = static_cast<A>(real);
        } else if constexpr (std::is_same_v<A, std::string>) {
            if (arg.is_string())
                out = arg.get<std::string>();
            else if (!arg.is_null())
                out = arg.dump();
        } else {
            static_assert(sizeof(A) == 0, "operations take no argument, or a bool, number, enum or text");
        }
        return "";
    }

    TypeInfo& info_;
};

// The type a builder registers, so a field macro can name a member from the builder alone.
template <class Builder>
using BuiltType = typename std::remove_reference_t<Builder>::Type;

// A registration waiting for the registry's first use. Bases are found by the language's own
// rule for catching a thrown pointer (a handler for Base* catches a Derived*), which needs no
// object of either type, so abstract classes take part too.
struct PendingType {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<Component>()> factory;  // empty for abstract classes
    const std::type_info* pointerType;                    // typeid of a pointer to the type
    void (*throwPointer)();                               // throws a null pointer to the type
    bool (*catchesPointer)(void (*thrower)());            // whether a handler for the type catches it
    std::function<void(TypeInfo&)> build;                 // the type's own fields and operations
    bool done = false;
};

template <class C>
void ThrowPointerTo() {
    throw static_cast<C*>(nullptr);
}
template <class C>
bool CatchesPointerTo(void (*thrower)()) {
    try {
        thrower();
    } catch (C*) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

// Registration happens in static initialisers, before main; the registry builds itself on first
// use, so a base may be registered in any translation unit.
void AddPendingType(PendingType pending);

template <class C>
bool RegisterComponent(std::string name, void (*build)(TypeBuilder<C>&)) {
    static_assert(std::is_base_of_v<Component, C>);
    PendingType pending{std::move(name),      typeid(C), {}, &typeid(C*), &ThrowPointerTo<C>,
                        &CatchesPointerTo<C>, {}};
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
        pending.factory = [] { return std::static_pointer_cast<Component>(std::make_shared<C>()); };
    }
    pending.build = [build](TypeInfo& info) {
        TypeBuilder<C> builder(info);
        build(builder);
    };
    AddPendingType(std::move(pending));
    return true;
}

#define SILKLINE_COMPONENT(Type)                                              \
    static void SilklineRegister##Type(::engine::TypeBuilder<Type>& builder); \
    [[maybe_unused]] static const bool silkline_registered_##Type =           \
        ::engine::RegisterComponent<Type>(#Type, &SilklineRegister##Type);    \
    static void SilklineRegister##Type([[maybe_unused]] ::engine::TypeBuilder<Type>& builder)

#define SILKLINE_FIELD(member) builder.Field(#member, &::engine::BuiltType<decltype(builder)>::member)
#define SILKLINE_RUNTIME(member) builder.Runtime(#member, &::engine::BuiltType<decltype(builder)>::member)
#define SILKLINE_METHOD(name, ...)                                                                         \
    builder.Method(#name,                                                                                  \
                   __VA_OPT__(static_cast<void (::engine::BuiltType<decltype(builder)>::*)(__VA_ARGS__)>)( \
                       &::engine::BuiltType<decltype(builder)>::name))

}  // namespace engine
