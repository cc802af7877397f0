#pragma once
// A heart: one more life for this attempt at the level.

#include "game/Sound.hpp"
#include "items/ItemsPickup.hpp"

namespace silkline {

class ItemsLife final : public ItemsPickup {
public:
    SoundClipRef aCEatLife;

protected:
    void GrantItems() override;
    [[nodiscard]] const SoundClipRef& EatSound() const override { return aCEatLife; }
    [[nodiscard]] const char* EatSoundField() const override { return "aCEatLife"; }
};

}  // namespace silkline
