/*
 * Registers the common component base, listing no fields or methods.
 */
#include "core/BehaviourSample.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

SILKLINE_COMPONENT(BehaviourSample) {}

}  // namespace silkline
