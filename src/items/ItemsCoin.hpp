#pragma once
// A coin: gold for the player's purse, shown on the HUD at once.

#include <cstdint>
#include "core/IItemsAttracted.hpp"
#include "game/Sound.hpp"
#include "items/ItemsPickup.hpp"

namespace silkline {

class ItemsCoin final : public ItemsPickup, public IItemsAttracted {
public:
    std::int32_t coin = 0;
    SoundClipRef aCEatCoin;

    [[nodiscard]] bool IsReleasedOutsideMagnet() const override { return true; }

protected:
    void GrantItems() override;
    [[nodiscard]] const SoundClipRef& EatSound() const override { return aCEatCoin; }
    [[nodiscard]] const char* EatSoundField() const override { return "aCEatCoin"; }
};

}  // namespace silkline
