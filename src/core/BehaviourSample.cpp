#include "core/BehaviourSample.hpp"

#include "platform/scene/Registry.hpp"

namespace silkline {

SILKLINE_COMPONENT(BehaviourSample, (void)0)

}  // namespace silkline
