#pragma once
// What the registry knows about one component type: its name, how to make one, its fields (name,
// tuned or runtime, read, write, copy, remap) and its named operations with no argument or one.
// A type's fields and operations begin with those of the registered class it derives from.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/FieldContext.hpp"

namespace engine {

struct FieldInfo {
    std::string name;
    bool tuned = true;
    std::string expected;  // "a number", "an object path", ...
    std::function<Json(const Component&, const WriteContext&)> write;
    std::function<void(Component&, const Json&, ReadContext&)> read;
    std::function<void(Component&, const Component&)> copy;
    std::function<void(Component&, const RemapTable&)> remap;
    // The member itself and its C++ type, for code that writes a plain field many times a second
    // (the animator's value tracks) without a file value in between. Set for every field a
    // component registers; empty only for a FieldInfo made by hand.
    std::type_index cppType = typeid(void);
    std::function<void*(Component&)> address;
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
    // Every registered class this one derives from, the nearest first.
    std::vector<const TypeInfo*> bases;

    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName) const;
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view methodName) const;
    [[nodiscard]] bool IsA(const TypeInfo& other) const;
};

}  // namespace engine
