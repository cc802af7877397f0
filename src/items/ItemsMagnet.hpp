#pragma once
// A magnet orb: for time seconds of play coins, health packs and power-ups within radiusEffect
// come to the hero. Magnets and hearts are not drawn in.

#include "game/Sound.hpp"
#include "items/ItemsPickup.hpp"

namespace silkline {

class ItemsMagnet final : public ItemsPickup {
public:
    float time = 0;
    float radiusEffect = 0;
    SoundClipRef aCEatMagnet;

protected:
    void GrantItems() override;
    [[nodiscard]] const SoundClipRef& EatSound() const override { return aCEatMagnet; }
    [[nodiscard]] const char* EatSoundField() const override { return "aCEatMagnet"; }
    [[nodiscard]] bool HidesBeforeGrant() const override { return true; }
};

}  // namespace silkline
