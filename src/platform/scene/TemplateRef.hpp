#pragma once
// A component's reference to a template object to spawn copies of: a template file or an object
// of the scene. See FieldTraits.hpp for how it is read.

#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace engine {

struct TemplateRef {
    Handle<GameObject> object;
    [[nodiscard]] GameObject* Get() const { return object.Get(); }
    explicit operator bool() const { return object.Get() != nullptr; }
};

}  // namespace engine
