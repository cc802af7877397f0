#pragma once
// The ad placements as the level controller and the screens ask for them: the banner while certain
// panels are open, and an interstitial after every death and every finish. The game's ad manager
// answers it; until a scene carries one (the game has none yet) every call does nothing, as a
// sound call does without a sound manager.
//
//   ads::ShowBanner();   // a panel opens
//   ads::HideBanner();   // it closes

namespace silkline {

class IAds {
public:
    virtual ~IAds() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Shown only when the network has one ready.
    virtual void ShowInterstitialAd() = 0;
};

namespace ads {

void ShowBanner();
void HideBanner();
void ShowInterstitialAd();

}  // namespace ads
}  // namespace silkline
