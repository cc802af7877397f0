/*
 * Registers Canvas as a component type, with sortingOrder its one listed field.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace engine {
SILKLINE_COMPONENT(Canvas) {
    SILKLINE_FIELD(sortingOrder);
}
}  // namespace engine
