#pragma once
// An energy orb: for timeEffect seconds of play an aura round the hero hurts the ordinary enemies
// it touches.

#include "core/IItemsAttracted.hpp"
#include "game/Sound.hpp"
#include "items/ItemsPickup.hpp"

namespace silkline {

class ItemsEnergy final : public ItemsPickup, public IItemsAttracted {
public:
    float timeEffect = 0;
    SoundClipRef aCEatEnergy;

    [[nodiscard]] bool IsReleasedOutsideMagnet() const override { return false; }

protected:
    void GrantItems() override;
    [[nodiscard]] const SoundClipRef& EatSound() const override { return aCEatEnergy; }
    [[nodiscard]] const char* EatSoundField() const override { return "aCEatEnergy"; }
};

}  // namespace silkline
