#pragma once
// The game's three ad placements on the engine's ad network: a banner at the bottom of the screen
// while certain menus and panels are open, an interstitial offered after every death and every
// finish, and the rewarded video the shop offers for gold. Every ad is asked for when the manager
// is created and asked for again after each close. The ad unit identifiers come from the project
// file's "ads" section; nothing about them is built into the program.
//
// An ad that is not ready is simply not shown: the game goes on, and a video that never played
// pays nothing. The reward callback the shop arms is paid once, at the next reward that arrives.

#include <functional>
#include <string>

#include "core/Ads.hpp"
#include "core/Singleton.hpp"
#include "platform/object/Event.hpp"

namespace engine {
class AdPlacement;
enum class AdFormat;
}  // namespace engine

namespace silkline {

class AdmobManager final : public Singleton<AdmobManager>, public IAds {
public:
    // The identifiers of the project's ads section. The Ios ones carry the same values and are
    // never read: every platform uses the first of each pair.
    std::string gameAndroidIDBanner;
    std::string gameIosIDBanner;
    std::string gameAndroidIDInterstitial;
    std::string gameIosIDInterstitial;
    std::string gameAndroidIDReward;
    std::string gameIosIDReward;
    std::string adUnitIdRewardVideo;
    // Paid once when the next video reward arrives, then cleared.
    std::function<void()> rewardBasedVideoRewarded;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitialAd() override;
    // Shows the rewarded video if one is ready; otherwise logs so and shows nothing.
    void ShowAdRewared();

    // Whether a panel has asked for the banner and not yet let it go.
    [[nodiscard]] bool IsBannerWanted() const { return isBannerWanted; }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    [[nodiscard]] static engine::AdPlacement* Placement(engine::AdFormat format);
    // Asks again for an ad whose last request was not filled, so a network that was out of ads
    // once is tried again the next time the ad is wanted.
    static void RetryIfUnfilled(engine::AdPlacement& placement, const std::string& adUnitId);
    void HandleBannerLoaded();
    void HandleInterstitialClosed();
    void HandleVideoRewarded();
    void HandleVideoClosed();

    bool isBannerWanted = false;
    bool isConfigured = false;
    engine::SubscriptionId bannerLoaded_ = 0;
    engine::SubscriptionId interstitialClosed_ = 0;
    engine::SubscriptionId videoRewarded_ = 0;
    engine::SubscriptionId videoClosed_ = 0;
};

}  // namespace silkline
