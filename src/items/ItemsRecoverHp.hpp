#pragma once
// A health pack: gives back health, never beyond full. Taken at full health it is used up for
// nothing, so a player learns to save it.

#include "core/IItemsAttracted.hpp"
#include "game/Sound.hpp"
#include "items/ItemsPickup.hpp"

namespace silkline {

class ItemsRecoverHp final : public ItemsPickup, public IItemsAttracted {
public:
    float hpRecover = 0;
    SoundClipRef aCEatItemsHp;

    [[nodiscard]] bool IsReleasedOutsideMagnet() const override { return false; }

protected:
    void GrantItems() override;
    [[nodiscard]] const SoundClipRef& EatSound() const override { return aCEatItemsHp; }
    [[nodiscard]] const char* EatSoundField() const override { return "aCEatItemsHp"; }
};

}  // namespace silkline
