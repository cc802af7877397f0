#include "core/CollisionObject.hpp"

#include "platform/scene/Registry.hpp"

namespace silkline {

SILKLINE_COMPONENT(CollisionObject, t.Base<BehaviourSample>())

}  // namespace silkline
