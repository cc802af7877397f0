#pragma once
// Maps template objects and components to their copies while a spawn remaps references.

#include <map>

#include "platform/object/Component.hpp"

namespace engine {

struct RemapTable {
    std::map<const EngineObject*, EngineObject*> map;
    template <class T>
    T* Map(T* p) const {
        auto it = map.find(static_cast<const EngineObject*>(p));
        return it == map.end() ? p : static_cast<T*>(static_cast<EngineObject*>(it->second));
    }
};

}  // namespace engine
