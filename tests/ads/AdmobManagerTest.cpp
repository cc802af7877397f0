// The ad placements on the simulated network: what is asked for and when, the banner kept to the
// panels that want it, interstitials at deaths and finishes, and the rewarded video's one reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../game/ShippedGameFixture.hpp"
#include "ads/AdmobManager.hpp"
#include "core/Ads.hpp"
#include "platform/ads/AdNetwork.hpp"
#include "platform/object/Runtime.hpp"

namespace silkline {
namespace {

class Ads : public testing::ShippedGameFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        ShippedGameFixture::Configure(options);
        options.project.ads.loadDelay = 1;
        options.project.ads.fillRate = fillRate;
        if (!configured) options.project.ads = {};
    }
    // The shipped game manager, which carries the ad manager, in a scene of its own.
    void StartGame() {
        StartRuntime();
        StartSceneText(R"({"name": "GameManager", "template": "templates/game_manager.json"})");
        manager = AdmobManager::instance.Get();
        ASSERT_NE(manager, nullptr);
        network = rt->GetSystem<engine::AdNetwork>();
        ASSERT_NE(network, nullptr);
    }
    void SetUp() override {}  // each test starts the runtime after choosing the project's values

    void Wait(double seconds) {
        const double until = rt->time.time + seconds;
        while (rt->time.time < until) rt->Step();
    }
    [[nodiscard]] int Count(const std::string& event) const {
        const auto& all = network->Recorded();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.event == event; }));
    }
    engine::AdPlacement& Banner() { return network->Banner(); }
    engine::AdPlacement& Interstitial() { return network->Interstitial(); }
    engine::AdPlacement& Video() { return network->RewardedVideo(); }

    float fillRate = 1;
    bool configured = true;
    AdmobManager* manager = nullptr;
    engine::AdNetwork* network = nullptr;
};

TEST_F(Ads, EveryKindIsAskedForAtTheStartWithTheProjectsIdentifiers) {
    StartGame();
    const engine::AdSettings& ids = rt->project.ads;
    ASSERT_TRUE(ids.Configured());
    EXPECT_EQ(Banner().AdUnitId(), ids.bannerId);
    EXPECT_EQ(Interstitial().AdUnitId(), ids.interstitialId);
    EXPECT_EQ(Video().AdUnitId(), ids.rewardedVideoId);
    EXPECT_EQ(manager->adUnitIdRewardVideo, ids.rewardedVideoId);
    EXPECT_EQ(Count("bannerRequested"), 1);
    EXPECT_EQ(Count("interstitialRequested"), 1);
    EXPECT_EQ(Count("rewardedRequested"), 1);
    // The banner's ad arrives with no panel open: it stays off the screen.
    Wait(1.5);
    EXPECT_EQ(Banner().State(), engine::AdState::Loaded);
    EXPECT_EQ(Count("bannerShown"), 0);
}

TEST_F(Ads, TheBannerShowsOnlyBetweenAPanelsShowAndHide) {
    StartGame();
    // A panel that opens before the ad is in still gets it once it arrives.
    ads::ShowBanner();
    EXPECT_FALSE(Banner().IsShowing());
    Wait(1.5);
    EXPECT_TRUE(Banner().IsShowing());
    ads::HideBanner();
    EXPECT_FALSE(Banner().IsShowing());
    ads::ShowBanner();
    EXPECT_TRUE(Banner().IsShowing());
    ads::HideBanner();
    Wait(2);
    EXPECT_FALSE(Banner().IsShowing());
    EXPECT_EQ(Count("bannerShown"), 2);
}

TEST_F(Ads, ASecondDeathShowsAnInterstitialOnlyOnceTheReloadIsIn) {
    StartGame();
    Wait(1.5);
    ads::ShowInterstitialAd();
    EXPECT_TRUE(Interstitial().IsShowing());
    network->CloseShown(engine::AdFormat::Interstitial);
    EXPECT_EQ(Count("interstitialRequested"), 2);
    // The next death comes before the new ad: nothing shows and play goes on.
    ads::ShowInterstitialAd();
    EXPECT_FALSE(Interstitial().IsShowing());
    Wait(1.5);
    ads::ShowInterstitialAd();
    EXPECT_TRUE(Interstitial().IsShowing());
    // One that runs out closes by itself and is asked for again as well.
    Wait(6);
    EXPECT_FALSE(Interstitial().IsShowing());
    EXPECT_EQ(Count("interstitialShown"), 2);
    EXPECT_EQ(Count("interstitialRequested"), 3);
}

TEST_F(Ads, AVideoPaysItsRewardOnceWhicheverComesFirstCloseOrReward) {
    StartGame();
    Wait(1.5);
    int paid = 0;
    manager->ShowAdRewared();
    manager->rewardBasedVideoRewarded = [&] { ++paid; };
    ASSERT_TRUE(Video().IsShowing());
    network->Finish(engine::AdFormat::RewardedVideo);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(manager->rewardBasedVideoRewarded);
    EXPECT_EQ(Count("rewardedRequested"), 2);
    EXPECT_TRUE(rt->log.Contains("Khoi taoFalse"));
    // A network that tells of the close before the reward: still paid once.
    Wait(1.5);
    manager->ShowAdRewared();
    manager->rewardBasedVideoRewarded = [&] { ++paid; };
    Video().onClosed.Raise();
    Video().onRewarded.Raise();
    Video().onRewarded.Raise();
    EXPECT_EQ(paid, 2);
}

TEST_F(Ads, AVideoClosedEarlyPaysNothingAndKeepsTheRewardWaiting) {
    StartGame();
    Wait(1.5);
    int paid = 0;
    manager->ShowAdRewared();
    manager->rewardBasedVideoRewarded = [&] { ++paid; };
    Wait(2);
    network->CloseShown(engine::AdFormat::RewardedVideo);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(manager->rewardBasedVideoRewarded);
    // The next video watched to the end pays it.
    Wait(1.5);
    manager->ShowAdRewared();
    Wait(5.5);
    EXPECT_EQ(paid, 1);
    network->CloseShown(engine::AdFormat::RewardedVideo);
    EXPECT_FALSE(Video().IsShowing());
}

TEST_F(Ads, AnUnfilledNetworkNeverShowsBlocksOrPays) {
    fillRate = 0;
    StartGame();
    Wait(1.5);
    EXPECT_EQ(Video().State(), engine::AdState::Failed);
    int paid = 0;
    manager->ShowAdRewared();
    manager->rewardBasedVideoRewarded = [&] { ++paid; };
    ads::ShowInterstitialAd();
    ads::ShowBanner();
    Wait(3);
    EXPECT_TRUE(rt->log.Contains("Reward based video ad is not ready yet"));
    EXPECT_FALSE(Video().IsShowing());
    EXPECT_FALSE(Interstitial().IsShowing());
    EXPECT_FALSE(Banner().IsShowing());
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Count("rewarded"), 0);
    // Each one that was wanted again was asked for again.
    EXPECT_EQ(Count("rewardedRequested"), 2);
    EXPECT_EQ(Count("interstitialRequested"), 2);
    EXPECT_EQ(Count("bannerRequested"), 2);
}

TEST_F(Ads, AProjectWithoutAdUnitsAsksForNothing) {
    configured = false;
    StartGame();
    ads::ShowBanner();
    ads::ShowInterstitialAd();
    manager->ShowAdRewared();
    Wait(2);
    EXPECT_TRUE(network->Recorded().empty());
    EXPECT_TRUE(manager->gameAndroidIDBanner.empty());
}

}  // namespace
}  // namespace silkline
