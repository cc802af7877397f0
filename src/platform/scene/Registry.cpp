#include "platform/scene/Registry.hpp"

#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/TypeBuilder.hpp"

namespace engine {

namespace {
std::vector<PendingType>& PendingList() {
    static std::vector<PendingType> list;
    return list;
}
bool gBuilding = false;
}  // namespace

void AddPendingType(PendingType pending) {
    PendingList().push_back(std::move(pending));
}

// Builds pending registrations into the registry, each after the registered classes it derives
// from, so a type starts from its nearest base's fields and operations in the base's order.
class TypeBuilding final {
public:
    explicit TypeBuilding(TypeRegistry& registry) : registry_(registry) {}

    void BuildNew() {
        for (std::size_t i = 0; i < PendingList().size(); ++i) Build(i);
    }

private:
    static bool Derives(const PendingType& derived, const PendingType& base) {
        if (derived.type == base.type) return false;
#if defined(__GLIBCXX__)
        // The very test the C++ runtime makes when it matches a thrown pointer against a handler,
        // asked of the type information directly: the same answer without throwing and unwinding,
        // which for every pair of the game's classes was a third of the program's start-up.
        void* thrown = nullptr;
        return base.pointerType->__do_catch(derived.pointerType, &thrown, 1);
#else
        return base.catchesPointer(derived.throwPointer);
#endif
    }

    void Build(std::size_t index) {
        if (PendingList()[index].done) return;
        PendingList()[index].done = true;
        std::vector<std::size_t> ancestors;
        for (std::size_t j = 0; j < PendingList().size(); ++j) {
            if (Derives(PendingList()[index], PendingList()[j])) ancestors.push_back(j);
        }
        for (std::size_t j : ancestors) Build(j);
        // The nearest bases are the ancestors no other ancestor derives from.
        std::vector<const TypeInfo*> nearest;
        for (std::size_t a : ancestors) {
            bool nearer = true;
            for (std::size_t b : ancestors) {
                if (b != a && Derives(PendingList()[b], PendingList()[a])) nearer = false;
            }
            if (nearer) nearest.push_back(registry_.Find(PendingList()[a].type));
        }
        const PendingType& pending = PendingList()[index];
        TypeInfo& info = registry_.Create(pending);
        for (const TypeInfo* base : nearest) {
            for (const auto& f : base->fields) info.fields.push_back(f);
            for (const auto& m : base->methods) info.methods.push_back(m);
            info.bases.push_back(base);
            for (const TypeInfo* b : base->bases) info.bases.push_back(b);
        }
        pending.build(info);
    }

    TypeRegistry& registry_;
};

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    // Registrations only ever add to the pending list, so an unchanged length means nothing new:
    // the look-ups of every frame (animator tracks, events) skip the walk over the whole list.
    static std::size_t built = 0;
    if (!gBuilding && PendingList().size() != built) {
        gBuilding = true;
        // Registrations may arrive later (a test's own components); build whatever is new.
        TypeBuilding(registry).BuildNew();
        built = PendingList().size();
        gBuilding = false;
    }
    return registry;
}

TypeInfo& TypeRegistry::Create(const PendingType& pending) {
    auto info = std::make_unique<TypeInfo>();
    info->name = pending.name;
    info->cppType = pending.type;
    info->factory = pending.factory;
    TypeInfo& ref = *info;
    byName_[pending.name] = std::move(info);
    byNameHashed_[pending.name] = &ref;
    byType_[pending.type] = &ref;
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byNameHashed_.find(name);
    return it == byNameHashed_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [n, t] : byName_) out.push_back(t.get());
    return out;
}

}  // namespace engine
