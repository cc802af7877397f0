/*
 * Finds a type's fields and operations by exact name in a linear scan, null when none matches, and
 * tests kinship by address.
 */
#include "platform/scene/TypeInfo.hpp"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const auto& m : methods) {
        if (m.name == methodName) return &m;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (&other == this) return true;
    // One flat pass is enough because bases lists distant ancestors too.
    for (const TypeInfo* b : bases) {
        if (b == &other) return true;
    }
    return false;
}

}  // namespace engine
