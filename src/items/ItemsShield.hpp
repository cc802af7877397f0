#pragma once
// A shield orb: the next hit within timeEffect seconds of play does no harm.

#include "core/IItemsAttracted.hpp"
#include "game/Sound.hpp"
#include "items/ItemsPickup.hpp"

namespace silkline {

class ItemsShield final : public ItemsPickup, public IItemsAttracted {
public:
    float timeEffect = 0;
    SoundClipRef aCEatItemsShield;

    [[nodiscard]] bool IsReleasedOutsideMagnet() const override { return false; }

protected:
    void GrantItems() override;
    [[nodiscard]] const SoundClipRef& EatSound() const override { return aCEatItemsShield; }
    [[nodiscard]] const char* EatSoundField() const override { return "aCEatItemsShield"; }
};

}  // namespace silkline
