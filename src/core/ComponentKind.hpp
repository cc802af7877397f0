#pragma once
// Finding a component by a side interface (ICollisionObject, IObjectDamage ...) on objects met
// every physics step. Whether a component is one, and where the interface sits inside it, depend
// only on its class, so both are remembered per class: the costly cross-cast runs once for each
// class met. The component found is the one GetComponent<T>() finds.

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/object/GameObject.hpp"

namespace silkline {

namespace kind_detail {

struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;  // from the component to its T part; kNot when it is no T
};
inline constexpr std::ptrdiff_t kNot = std::numeric_limits<std::ptrdiff_t>::min();

}  // namespace kind_detail

// The component seen as a T, or null when it is none.
template <class T>
[[nodiscard]] T* AsKind(engine::Component& component) {
    // A handful of classes are met on the objects the hero touches; a short list beats a map.
    thread_local std::vector<kind_detail::Known> known;
    const std::type_info* type = &typeid(component);
    char* base = reinterpret_cast<char*>(&component);
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (known[i].type != type) continue;
        // The classes met most often drift to the front.
        const std::ptrdiff_t offset = known[i].offset;
        if (i > 0) std::swap(known[i], known[i - 1]);
        return offset == kind_detail::kNot ? nullptr : reinterpret_cast<T*>(base + offset);
    }
    T* t = dynamic_cast<T*>(&component);
    known.push_back({type, t != nullptr ? reinterpret_cast<char*>(t) - base : kind_detail::kNot});
    return t;
}

// The first live component of the object that is a T, as GetComponent<T>() answers.
template <class T>
[[nodiscard]] T* ComponentOfKind(const engine::GameObject& object) {
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (T* t = AsKind<T>(*c)) return t;
    }
    return nullptr;
}

}  // namespace silkline
