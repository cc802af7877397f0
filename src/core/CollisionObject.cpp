/*
 * Registers the do-nothing touch base, listing no fields or methods.
 */
#include "core/CollisionObject.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

SILKLINE_COMPONENT(CollisionObject) {}

}  // namespace silkline
