#include "platform/ui/Canvas.hpp"

namespace engine {
SILKLINE_COMPONENT(Canvas, t.Field("sortingOrder", &Canvas::sortingOrder))
}  // namespace engine
