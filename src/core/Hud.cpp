/*
 * Passes each HUD call to the IHud the ContractSlot holds at that moment and drops it when there
 * is none. Nothing is queued, so a value sent before the HUD exists has to be sent again to be
 * seen.
 */
#include "core/Hud.hpp"

#include "core/ContractSlot.hpp"

namespace silkline::hud {

namespace {

// Asked afresh on each call, so no pointer is kept to a HUD since removed or replaced.
IHud* Current() {
    return ContractSlot<IHud>::Get();
}

}  // namespace

void ShowHP(float hpFist, float hpCurrent, float hpMax) {
    if (IHud* h = Current()) h->ShowHP(hpFist, hpCurrent, hpMax);
}
void ShowGold(std::int32_t number) {
    if (IHud* h = Current()) h->ShowGold(number);
}
void ShowLife(std::int32_t life) {
    if (IHud* h = Current()) h->ShowLife(life);
}
void ShowPoint(std::int32_t point) {
    if (IHud* h = Current()) h->ShowPoint(point);
}
void OnDisplayPropertyPlayer() {
    if (IHud* h = Current()) h->OnDisplayPropertyPlayer();
}
void OffDisplayPropertyPlayer() {
    if (IHud* h = Current()) h->OffDisplayPropertyPlayer();
}
void OnDisplayControlPlayer() {
    if (IHud* h = Current()) h->OnDisplayControlPlayer();
}
void OffDisplayControlPlayer() {
    if (IHud* h = Current()) h->OffDisplayControlPlayer();
}
void ResetControlPlayer() {
    if (IHud* h = Current()) h->ResetControlPlayer();
}

}  // namespace silkline::hud
