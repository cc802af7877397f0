#include "platform/ui/UIText.hpp"

namespace engine {
SILKLINE_ENUM(TextAlign, {"Left", TextAlign::Left}, {"Center", TextAlign::Center},
              {"Right", TextAlign::Right})
SILKLINE_COMPONENT(UIText, t.Field("text", &UIText::text)
                               .Field("font", &UIText::font)
                               .Field("size", &UIText::size)
                               .Field("color", &UIText::color)
                               .Field("align", &UIText::align))
}  // namespace engine
