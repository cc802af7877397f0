/*
 * Runs the operation a button is bound to: Click finds the target's type in the registry, looks
 * the method up by name and invokes it.
 */
#include "platform/ui/UIButton.hpp"

#include "platform/base/Log.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

namespace {
// The event is static and outlives a runtime, so its listeners are cleared when a new one is
// created.
[[maybe_unused]] const bool kClickClearedWithRuntime =
    ClassState::OnRuntimeCreated([] { UIButton::eventClick.Clear(); });
}  // namespace

bool UIButton::Click(std::string* error) {
    auto fail = [error](const std::string& text) {
        LogError(text);
        if (error != nullptr) *error = text;
        return false;
    };
    std::string where = "button " + (HasObject() ? Object().Path() : std::string("?"));
    Component* c = target.Get();
    if (c == nullptr) return fail(where + ": its target is gone");
    const TypeInfo* type = TypeRegistry::Instance().FindFor(*c);
    const MethodInfo* m = type != nullptr ? type->FindMethod(method) : nullptr;
    if (m == nullptr)
        return fail(where + ": " + std::string(c->TypeName()) + " has no operation \"" + method + "\"");
    // Raised after both lookups, so a missing target or method raises nothing; a refused argument
    // shows only after the listeners have run.
    eventClick.Raise(*this);
    std::string err = m->invoke(*c, m->arg == ArgKind::None ? Json() : argument.value);
    if (!err.empty()) return fail(where + ": " + std::string(c->TypeName()) + "." + method + ": " + err);
    return true;
}

SILKLINE_COMPONENT(UIButton) {
    SILKLINE_FIELD(target);
    SILKLINE_FIELD(method);
    SILKLINE_FIELD(argument);
    SILKLINE_FIELD(clickSound);
}

}  // namespace engine
