#include "ui/MenuServices.hpp"

namespace silkline::menu {

// Until the sound manager and the ad placements are in, the menu plays nothing
// and shows no banner.
void PlaySoundBG(const MenuClipRef& /*clip*/) {}
void PlaySFX(const MenuClipRef& /*clip*/) {}
bool GetSoundBG() {
    return true;
}
void SetSoundBG(bool /*on*/) {}
bool GetSoundFX() {
    return true;
}
void SetSoundFX(bool /*on*/) {}
void ShowBanner() {}
void HideBanner() {}

}  // namespace silkline::menu
