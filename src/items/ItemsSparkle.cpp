#include "items/ItemsSparkle.hpp"

#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void ItemsSparkle::EventAnimationEnd() {
    engine::Runtime::Get().Destroy(&Object());
}

SILKLINE_COMPONENT(ItemsSparkle) {
    SILKLINE_METHOD(EventAnimationEnd);
}

}  // namespace silkline
