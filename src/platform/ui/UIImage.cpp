#include "platform/ui/UIImage.hpp"

namespace engine {
SILKLINE_ENUM(FillMethod, {"None", FillMethod::None}, {"Horizontal", FillMethod::Horizontal})
SILKLINE_COMPONENT(UIImage, t.Field("sprite", &UIImage::sprite)
                                .Field("color", &UIImage::color)
                                .Field("fillAmount", &UIImage::fillAmount)
                                .Field("fillMethod", &UIImage::fillMethod)
                                .Field("drawMode", &UIImage::drawMode))
}  // namespace engine
