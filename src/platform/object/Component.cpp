/*
 * Keeps a component's own flag and type, and hands activation and routines to the one current
 * runtime, so the routine calls need a runtime to exist.
 */
#include "platform/object/Component.hpp"

#include <typeinfo>

#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

Transform& Component::GetTransform() const {
    return owner_->transform;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without a live owner only the flag is kept, and no runtime has to exist.
    if (owner_ != nullptr && owner_->IsLive() && !destroyed_) Runtime::Get().RefreshActive(*this);
}

std::string_view Component::TypeName() const {
    if (type_ != nullptr) return type_->name;
    return typeid(*this).name();
}

const TypeInfo* Component::Type() const {
    return type_;
}

RoutineId Component::StartRoutine(Routine routine) {
    return Runtime::Get().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    Runtime::Get().StopRoutine(id);
}
void Component::StopAllRoutines() {
    Runtime::Get().StopRoutines(*this);
}

}  // namespace engine
