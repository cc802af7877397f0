#pragma once
// A shooter's bullet: a template object (a template file or an object of the scene) that must
// carry a BulletEnemyManager. Reading one needs BulletTemplateFields.hpp, which refuses a template
// that is not a bullet at load, naming the field.

#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

struct BulletTemplate {
    engine::Handle<engine::GameObject> object;
    [[nodiscard]] engine::GameObject* Get() const { return object.Get(); }
    explicit operator bool() const { return object.Get() != nullptr; }
};

}  // namespace silkline
