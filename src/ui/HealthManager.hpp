#pragma once
// The little bar over a hostage that shows the time left to free it: green while more than half
// is left, red after, gone when the time is up. The bar's sprite is drawn sliced or tiled, so its
// drawn width can shrink from 1 to 0 while its height stays.

#include "core/BehaviourSample.hpp"
#include "core/ICountdownBar.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace silkline {

class HealthManager final : public BehaviourSample, public ICountdownBar {
public:
    engine::Handle<engine::SpriteRenderer> spriteHp;
    engine::Color colorMuchHP{0, 1, 0, 1};
    engine::Color colorLittleHP{1, 0, 0, 1};

    // hpCurrent is the part of the time used up, hpMax the whole time.
    void UpdateHealth(float hpCurrent, float hpMax) override;
};

}  // namespace silkline
