#pragma once
// A line (or lines, split at '\n') of text centred vertically in its UIRect.

#include <string>

#include "platform/base/Math.hpp"
#include "platform/object/Component.hpp"
#include "platform/render/Font.hpp"

namespace engine {

enum class TextAlign { Left, Center, Right };

class UIText final : public Component {
public:
    std::string text;
    FontRef font;
    float size = 32.0f;  // canvas pixels
    Color color{0.12f, 0.20f, 0.28f, 1.0f};
    TextAlign align = TextAlign::Center;
};

}  // namespace engine
