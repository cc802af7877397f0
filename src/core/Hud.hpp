#pragma once
// The HUD over the play as the hero and the level controller reach it: the health bar, lives, gold
// and points, and the touch surface over the play area. The screen hub of the level answers it;
// without one (a bare test scene, a menu) every call does nothing.
//
//   hud::ShowHP(hpCurrent, hpCurrent - damage, Hp);
//   hud::ShowLife(lifePlayerCurrent);

#include <cstdint>

namespace silkline {

class IHud {
public:
    virtual ~IHud() = default;

    // The bar moves from hpFist, the health shown before the change, to hpCurrent.
    virtual void ShowHP(float hpFist, float hpCurrent, float hpMax) = 0;
    virtual void ShowGold(std::int32_t number) = 0;
    virtual void ShowLife(std::int32_t life) = 0;
    virtual void ShowPoint(std::int32_t point) = 0;
    virtual void OnDisplayPropertyPlayer() = 0;
    virtual void OffDisplayPropertyPlayer() = 0;
    virtual void OnDisplayControlPlayer() = 0;
    virtual void OffDisplayControlPlayer() = 0;
    // The touch surface forgets a finger and every gesture subscriber.
    virtual void ResetControlPlayer() = 0;
};

namespace hud {

void ShowHP(float hpFist, float hpCurrent, float hpMax);
void ShowGold(std::int32_t number);
void ShowLife(std::int32_t life);
void ShowPoint(std::int32_t point);
void OnDisplayPropertyPlayer();
void OffDisplayPropertyPlayer();
void OnDisplayControlPlayer();
void OffDisplayControlPlayer();
void ResetControlPlayer();

}  // namespace hud
}  // namespace silkline
