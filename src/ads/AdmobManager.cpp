/*
 * Requests the three ads as soon as the component is created, then shows them when the game asks
 * through IAds or ShowAdRewared. Placements are looked up anew on each use and a missing one is
 * passed over, so callers need no checks of their own. isConfigured holds back requests and shows
 * in a project without ad units, while isBannerWanted decides whether a banner that has just
 * loaded may stay visible. The close handlers request the next ad, and the subscriptions made in
 * OnCreate are given back in OnRemoved.
 */
#include "ads/AdmobManager.hpp"

#include <utility>

#include "core/ContractSlot.hpp"
#include "platform/ads/AdNetwork.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

// Returns null when there is no runtime or it has no ad network, so the result has to be tested
// before use.
engine::AdPlacement* AdmobManager::Placement(engine::AdFormat format) {
    if (!engine::Runtime::Exists()) return nullptr;
    engine::AdNetwork* network = engine::Runtime::Get().GetSystem<engine::AdNetwork>();
    return network != nullptr ? &network->Placement(format) : nullptr;
}

// A placement in any other state is left alone, so opening several panels in a row does not
// restart a request under way.
void AdmobManager::RetryIfUnfilled(engine::AdPlacement& placement, const std::string& adUnitId) {
    if (placement.State() == engine::AdState::Failed || placement.State() == engine::AdState::Empty)
        placement.Request(adUnitId);
}

void AdmobManager::OnCreate() {
    Singleton<AdmobManager>::OnCreate();
    const engine::AdSettings& settings = engine::Runtime::Get().project.ads;
    gameAndroidIDBanner = gameIosIDBanner = settings.bannerId;
    gameAndroidIDInterstitial = gameIosIDInterstitial = settings.interstitialId;
    gameAndroidIDReward = gameIosIDReward = settings.rewardedVideoId;
    // Provided before the configuration check, so users of IAds find a manager even in a project
    // without ads; its show methods then do nothing.
    ContractSlot<IAds>::Provide(*this, *this);
    isConfigured = settings.Configured();
    if (!isConfigured) {
        // A project without ad unit identifiers plays without ads rather than asking for an
        // identifier nobody issued.
        engine::LogInfo("AdmobManager: the project names no ad units; no ads are requested");
        return;
    }
    if (engine::AdPlacement* banner = Placement(engine::AdFormat::Banner)) {
        // Subscribed before the request, so an answer that arrives during Request is not missed.
        // The video and the interstitial keep the same order.
        bannerLoaded_ = banner->onLoaded.Subscribe(this, [this] { HandleBannerLoaded(); });
        banner->Request(gameAndroidIDBanner);
        // Requested in advance but kept out of sight until ShowBanner.
        banner->Hide();
    }
    adUnitIdRewardVideo = gameAndroidIDReward;
    if (engine::AdPlacement* video = Placement(engine::AdFormat::RewardedVideo)) {
        videoRewarded_ = video->onRewarded.Subscribe(this, [this] { HandleVideoRewarded(); });
        videoClosed_ = video->onClosed.Subscribe(this, [this] { HandleVideoClosed(); });
        video->Request(adUnitIdRewardVideo);
    }
    if (engine::AdPlacement* interstitial = Placement(engine::AdFormat::Interstitial)) {
        interstitialClosed_ = interstitial->onClosed.Subscribe(this, [this] { HandleInterstitialClosed(); });
        interstitial->Request(gameAndroidIDInterstitial);
    }
}

void AdmobManager::OnRemoved() {
    ContractSlot<IAds>::Withdraw(*this);
    if (engine::AdPlacement* banner = Placement(engine::AdFormat::Banner)) {
        banner->onLoaded.Unsubscribe(bannerLoaded_);
        // Only the registered instance hides the banner: a duplicate being removed must not take
        // away the one the remaining manager is showing.
        if (instance.Get() == this) banner->Hide();
    }
    if (engine::AdPlacement* video = Placement(engine::AdFormat::RewardedVideo)) {
        video->onRewarded.Unsubscribe(videoRewarded_);
        video->onClosed.Unsubscribe(videoClosed_);
    }
    if (engine::AdPlacement* interstitial = Placement(engine::AdFormat::Interstitial))
        interstitial->onClosed.Unsubscribe(interstitialClosed_);
    Singleton<AdmobManager>::OnRemoved();
}

void AdmobManager::ShowBanner() {
    // Noted before anything can return early. If the ad is still on its way, HandleBannerLoaded
    // finds the flag set and leaves the banner visible.
    isBannerWanted = true;
    if (!isConfigured) return;
    if (engine::AdPlacement* banner = Placement(engine::AdFormat::Banner)) {
        RetryIfUnfilled(*banner, gameAndroidIDBanner);
        banner->Show();
    }
}

void AdmobManager::HideBanner() {
    isBannerWanted = false;
    if (engine::AdPlacement* banner = Placement(engine::AdFormat::Banner)) banner->Hide();
}

// An ad that arrives never shows by itself: only while a panel wants the banner (a panel that
// opened before its ad came in still gets it).
void AdmobManager::HandleBannerLoaded() {
    if (isBannerWanted) return;
    if (engine::AdPlacement* banner = Placement(engine::AdFormat::Banner)) banner->Hide();
}

void AdmobManager::ShowInterstitialAd() {
    if (!isConfigured) return;
    engine::AdPlacement* interstitial = Placement(engine::AdFormat::Interstitial);
    if (interstitial == nullptr) return;
    if (interstitial->IsLoaded()) {
        interstitial->Show();
        return;
    }
    // An interstitial that was not ready is not shown late. After a failed request, this call only
    // asks again, and a later call can show the result.
    RetryIfUnfilled(*interstitial, gameAndroidIDInterstitial);
}

void AdmobManager::HandleInterstitialClosed() {
    if (engine::AdPlacement* interstitial = Placement(engine::AdFormat::Interstitial)) {
        // The ad that was shown is discarded before its successor is requested.
        interstitial->Destroy();
        interstitial->Request(gameAndroidIDInterstitial);
    }
}

void AdmobManager::ShowAdRewared() {
    // A project without ads takes the same path as a video that is not ready: a log line and
    // nothing shown.
    engine::AdPlacement* video = isConfigured ? Placement(engine::AdFormat::RewardedVideo) : nullptr;
    if (video != nullptr && video->IsLoaded()) {
        video->Show();
        return;
    }
    engine::LogInfo("Reward based video ad is not ready yet");
    if (video != nullptr) RetryIfUnfilled(*video, adUnitIdRewardVideo);
}

void AdmobManager::HandleVideoRewarded() {
    // A reward with no callback armed is dropped; calling an empty std::function would throw.
    if (!rewardBasedVideoRewarded) return;
    // Cleared before the call, so a callback that arms a new one keeps it.
    std::function<void()> reward = std::move(rewardBasedVideoRewarded);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly;
    // otherwise a second reward could pay again.
    rewardBasedVideoRewarded = nullptr;
    reward();
}

void AdmobManager::HandleVideoClosed() {
    engine::AdPlacement* video = Placement(engine::AdFormat::RewardedVideo);
    if (video == nullptr) return;
    // The next video is requested whether or not this one paid. The armed callback is not touched
    // here, so after a close without a reward it waits for the next one.
    video->Request(adUnitIdRewardVideo);
    engine::LogInfo(std::string("Khoi tao") + (video->IsLoaded() ? "True" : "False"));
}

SILKLINE_COMPONENT(AdmobManager) {
    SILKLINE_RUNTIME(gameAndroidIDBanner);
    SILKLINE_RUNTIME(gameIosIDBanner);
    SILKLINE_RUNTIME(gameAndroidIDInterstitial);
    SILKLINE_RUNTIME(gameIosIDInterstitial);
    SILKLINE_RUNTIME(gameAndroidIDReward);
    SILKLINE_RUNTIME(gameIosIDReward);
    SILKLINE_RUNTIME(adUnitIdRewardVideo);
    SILKLINE_METHOD(ShowBanner);
    SILKLINE_METHOD(HideBanner);
    SILKLINE_METHOD(ShowInterstitialAd);
    SILKLINE_METHOD(ShowAdRewared);
}

}  // namespace silkline
