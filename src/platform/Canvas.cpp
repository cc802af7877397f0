/*
 * Registers Canvas as a component, with sortingOrder as its listed field.
 */
#include "platform/Canvas.hpp"

namespace engine {
SILKLINE_COMPONENT(Canvas, t.Field("sortingOrder", &Canvas::sortingOrder))
}  // namespace engine
