#pragma once
// A picture filling its UIRect, tinted, optionally filled from the left (bars) or drawn as a
// nine-slice panel whose borders keep their size.

#include "platform/object/Component.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/AssetRef.hpp"

namespace engine {

enum class FillMethod { None, Horizontal };

class UIImage final : public Component {
public:
    AssetRef<Sprite> sprite;  // none: a plain rectangle of the colour
    Color color = Color::White();
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::None;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;  // Sliced for panels
};

}  // namespace engine
