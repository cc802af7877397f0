/*
 * Turns the time used and the whole time into the share still left, which sets the bar's colour
 * and width.
 */
#include "ui/HealthManager.hpp"

#include <algorithm>

#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void HealthManager::UpdateHealth(float hpCurrent, float hpMax) {
    float used = std::min(hpCurrent, hpMax);
    if (hpMax - used <= 0) {
        Object().SetActive(false);
        // At 10 of 10 the object is switched off, and used 0 leaves the hidden bar at share 1,
        // full width.
        used = 0;
    }
    // A whole of zero or less has nothing left to show.
    const float share = hpMax > 0 ? (hpMax - used) / hpMax : 0.0f;
    engine::SpriteRenderer* bar = spriteHp.Get();
    if (bar == nullptr) return;
    bar->color = share > 0.5f ? colorMuchHP : colorLittleHP;
    bar->size.x = share;
}

SILKLINE_COMPONENT(HealthManager) {
    SILKLINE_FIELD(spriteHp);
    SILKLINE_FIELD(colorMuchHP);
    SILKLINE_FIELD(colorLittleHP);
}

}  // namespace silkline
