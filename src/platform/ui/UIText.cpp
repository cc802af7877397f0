/*
 * Registers the text component and its three alignments with the engine's type system, field by
 * field.
 */
#include "platform/ui/UIText.hpp"

#include "platform/render/FontFields.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {
SILKLINE_ENUM(TextAlign, Left, Center, Right)
SILKLINE_COMPONENT(UIText) {
    SILKLINE_FIELD(text);
    SILKLINE_FIELD(font);
    SILKLINE_FIELD(size);
    SILKLINE_FIELD(color);
    SILKLINE_FIELD(align);
}
}  // namespace engine
