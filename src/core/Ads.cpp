/*
 * Forwards each ad request to the IAds provider now in the ContractSlot, or drops it without one.
 */
#include "core/Ads.hpp"

#include "core/ContractSlot.hpp"

namespace silkline::ads {

void ShowBanner() {
    if (IAds* a = ContractSlot<IAds>::Get()) a->ShowBanner();
}
void HideBanner() {
    if (IAds* a = ContractSlot<IAds>::Get()) a->HideBanner();
}
void ShowInterstitialAd() {
    if (IAds* a = ContractSlot<IAds>::Get()) a->ShowInterstitialAd();
}

}  // namespace silkline::ads
