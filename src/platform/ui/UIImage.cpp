/*
 * Registers the picture component and its fill choices with the engine's type system, field by
 * field.
 */
#include "platform/ui/UIImage.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace engine {
SILKLINE_ENUM(FillMethod, None, Horizontal)
SILKLINE_COMPONENT(UIImage) {
    SILKLINE_FIELD(sprite);
    SILKLINE_FIELD(color);
    SILKLINE_FIELD(fillAmount);
    SILKLINE_FIELD(fillMethod);
    SILKLINE_FIELD(drawMode);
}
}  // namespace engine
