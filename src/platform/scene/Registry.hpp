#pragma once
// The registry of component types, looked up by name or by C++ type. Scene files, reports,
// scripts, buttons and animation events all go through it. A component registers itself with
// SILKLINE_COMPONENT (TypeBuilder.hpp) in its own .cpp file.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/TypeInfo.hpp"

namespace engine {

struct PendingType;

class TypeRegistry final {
public:
    static TypeRegistry& Instance();

    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
    [[nodiscard]] const TypeInfo* FindFor(const Component& c) const { return Find(typeid(c)); }
    [[nodiscard]] std::vector<const TypeInfo*> All() const;

private:
    friend class TypeBuilding;
    TypeRegistry() = default;
    TypeInfo& Create(const PendingType& pending);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    // The same types by name through a hash: every component of every file loaded is looked up.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byNameHashed_;
    std::map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine
