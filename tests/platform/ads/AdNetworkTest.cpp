// The simulated ad network driven directly: load delays, fill, shown panels, rewards and closes.
#include <gtest/gtest.h>

#include "platform/ads/AdNetwork.hpp"
#include "platform/ads/AdPanel.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/Registry.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIText.hpp"
#include "support/RuntimeFixture.hpp"

using namespace engine;

namespace {

// Drives the simulated ad network in fixed steps of 0.1 s and checks the state of its placements,
// the panels they put into the scene and the record of events. An ad is requested, loads after a
// delay, is shown, and closes by countdown, button or call; handlers subscribed on the placement
// hear of it along the way. SetUp installs the network on the runtime before fetching it, and sets
// short times so that steps can be read as tenths of a second: 10 to load, 20 for an interstitial,
// 30 for a video.
struct Ads : testsupport::RuntimeFixture {
    AdNetwork* net = nullptr;

    void Configure(RuntimeOptions& o) override { o.seed = 11; }
    void SetUp() override {
        RuntimeFixture::SetUp();
        rt->headlessFrameTime = 0.1f;
        InstallAdNetwork(*rt, PresentationMode::Headless);
        net = rt->GetSystem<AdNetwork>();
        net->settings.loadDelay = 1.0f;
        net->settings.rewardedLength = 3.0f;
        net->settings.interstitialLength = 2.0f;
    }
    // Keeps the event names in recorded order and drops their times, so a test can compare a whole
    // run with one list.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : RecordedAds(*rt)) out.push_back(e.event);
        return out;
    }
    // Steps until the placement is loaded (or a limit passes).
    void LoadNow(AdPlacement& p) {
        // Thirty steps are 3 s, three times the load delay, so a placement that does not load ends
        // the loop instead of hanging it. The assertion leaves this helper but not the test that
        // called it.
        p.Request("test-unit");
        for (int i = 0; i < 30 && !p.IsLoaded(); ++i) rt->Step();
        ASSERT_TRUE(p.IsLoaded());
    }
};

TEST_F(Ads, ARequestIsAnsweredAfterTheLoadDelay) {
    AdPlacement& ad = net->Interstitial();
    int loaded = 0;
    ad.onLoaded.Subscribe([&] { ++loaded; });
    ad.Request("ca-app-test/1");
    EXPECT_EQ(ad.State(), AdState::Loading);
    EXPECT_EQ(ad.AdUnitId(), "ca-app-test/1");
    // Nine steps stop at 0.9 s and two more reach 1.1 s. Staying a step away from exactly 1.0 s
    // keeps rounding in the summed frame times from deciding the result.
    rt->Step(9);  // 0.9 s
    EXPECT_FALSE(ad.IsLoaded());
    rt->Step(2);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(loaded, 1);
    rt->Step(20);
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(RecordedAds(*rt).size(), 2u);
    EXPECT_EQ(RecordedAds(*rt)[1].event, "interstitialLoaded");
    // The tolerance is a little more than one frame, since the answer can fall only on a step.
    EXPECT_NEAR(RecordedAds(*rt)[1].t, 1.0, 0.15);
}

TEST_F(Ads, FillDecidesWhetherARequestGetsAnAd) {
    struct Case {
        float rate;
        int lowest;
        int highest;
    };
    // Rates 0 and 1 have to be exact. For 0.5 about 100 of 200 requests should fill, and 70 to 130
    // is more than four standard deviations (about 7 each) to either side.
    const Case cases[] = {{0.0f, 0, 0}, {1.0f, 200, 200}, {0.5f, 70, 130}};
    net->settings.loadDelay = 0;
    for (const auto& c : cases) {
        net->settings.fillRate = c.rate;
        int filled = 0;
        int failed = 0;
        AdPlacement& ad = net->RewardedVideo();
        SubscriptionId a = ad.onLoaded.Subscribe([&] { ++filled; });
        SubscriptionId b = ad.onFailedToLoad.Subscribe([&] { ++failed; });
        for (int i = 0; i < 200; ++i) {
            // Empties the placement so that the next request starts anew instead of meeting an ad
            // that is already loaded. With no load delay, the single step below is enough for the
            // answer.
            ad.Destroy();
            ad.Request();
            rt->Step();
        }
        // The placement is the same object in the next pass, while the handlers refer to this
        // pass's counters, so they must be removed before those go out of scope.
        ad.onLoaded.Unsubscribe(a);
        ad.onFailedToLoad.Unsubscribe(b);
        EXPECT_EQ(filled + failed, 200) << c.rate;
        EXPECT_GE(filled, c.lowest) << c.rate;
        EXPECT_LE(filled, c.highest) << c.rate;
    }
}

TEST_F(Ads, AnInterstitialShowsOnlyWhenLoadedAndClosesAfterItsCountdown) {
    AdPlacement& ad = net->Interstitial();
    EXPECT_FALSE(ad.Show());
    EXPECT_TRUE(Events().empty());
    LoadNow(ad);
    int closed = 0;
    ad.onClosed.Subscribe([&] { ++closed; });
    ASSERT_TRUE(ad.Show());
    EXPECT_TRUE(ad.IsShowing());
    GameObject* panel = rt->FindObject("/AdInterstitial");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsPersistent());
    EXPECT_FALSE(ad.Show());  // one at a time
    // After 0.5 s of 2 s there are 1.5 s left, and the text shows 2: the countdown rounds up.
    // Sixteen more steps make 2.1 s, past the end.
    rt->Step(5);
    EXPECT_EQ(panel->FindPath("Backdrop/Countdown")->GetComponent<UIText>()->text, "Closes in 2");
    rt->Step(16);
    EXPECT_FALSE(ad.IsShowing());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rt->FindObject("/AdInterstitial"), nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"interstitialRequested", "interstitialLoaded",
                                                  "interstitialShown", "interstitialClosed"}));
}

TEST_F(Ads, ARequestMadeOnCloseIsReadyOnlyAfterTheNextLoad) {
    // As the game does it: every close asks for the next ad.
    AdPlacement& ad = net->Interstitial();
    // The handler runs during the close and puts the placement straight back into loading, so a
    // second Show fails until another full second has passed.
    ad.onClosed.Subscribe([&] { ad.Request(); });
    LoadNow(ad);
    ASSERT_TRUE(ad.Show());
    net->CloseShown(AdFormat::Interstitial);
    EXPECT_FALSE(ad.Show());  // the second death comes before the reload
    rt->Step(11);
    EXPECT_TRUE(ad.Show());
}

TEST_F(Ads, AVideoWatchedToTheEndPaysOnce) {
    AdPlacement& ad = net->RewardedVideo();
    int paid = 0;
    int closed = 0;
    ad.onRewarded.Subscribe([&] { ++paid; });
    ad.onClosed.Subscribe([&] { ++closed; });
    LoadNow(ad);
    ASSERT_TRUE(ad.Show());
    // One of the three seconds has passed, leaving "Reward in 2". The 25 steps further down bring
    // it to 3.5 s, past the end, where the video pays but, unlike the interstitial, stays open.
    rt->Step(10);
    GameObject* panel = rt->FindObject("/AdRewardedVideo");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FindPath("Backdrop/Countdown")->GetComponent<UIText>()->text, "Reward in 2");
    EXPECT_EQ(paid, 0);
    rt->Step(25);  // the video has run out: paid, and it waits for the player to close it
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ad.IsShowing());
    // The player's close button on the panel.
    auto* button = panel->FindPath("Backdrop/Close")->GetComponent<UIButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->method, "Close");
    Component* target = button->target.Get();
    ASSERT_NE(target, nullptr);
    // Follows the button's own wiring, from its target and method name through the type registry,
    // so a renamed or unregistered Close would be noticed here.
    EXPECT_EQ(TypeRegistry::Instance().FindFor(*target)->FindMethod("Close")->invoke(*target, nullptr), "");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(paid, 1);
    const auto events = Events();
    EXPECT_EQ(events.back(), "rewardedClosed");
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded"), 1);
}

TEST_F(Ads, AVideoClosedEarlyPaysNothing) {
    AdPlacement& ad = net->RewardedVideo();
    int paid = 0;
    int closed = 0;
    ad.onRewarded.Subscribe([&] { ++paid; });
    ad.onClosed.Subscribe([&] { ++closed; });
    LoadNow(ad);
    ASSERT_TRUE(ad.Show());
    rt->Step(29);  // 2.9 of 3 seconds
    ad.Close();
    // Runs far beyond the 3 s mark to show that the closed video's countdown no longer pays. The
    // ad is used up as well, so the state is Empty and not Loaded.
    rt->Step(50);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ad.State(), AdState::Empty);
}

TEST_F(Ads, TestControlsMakeReadyFinishAndClose) {
    AdPlacement& ad = net->RewardedVideo();
    int paid = 0;
    ad.onRewarded.Subscribe([&] { ++paid; });
    net->settings.fillRate = 0;  // even with nothing filling
    // Loads the ad without a request and without asking the fill rate, which is why the event list
    // below has no "rewardedRequested". Finish then pays and closes, while CloseShown closes
    // without paying.
    net->MakeReady(AdFormat::RewardedVideo);
    ASSERT_TRUE(ad.IsLoaded());
    ASSERT_TRUE(ad.Show());
    net->Finish(AdFormat::RewardedVideo);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ad.IsShowing());
    net->MakeReady(AdFormat::RewardedVideo);
    ad.Show();
    net->CloseShown(AdFormat::RewardedVideo);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"rewardedLoaded", "rewardedShown", "rewarded", "rewardedClosed",
                                        "rewardedLoaded", "rewardedShown", "rewardedClosed"}));
}

TEST_F(Ads, ABannerAppearsWhenAskedForAndLoaded) {
    AdPlacement& banner = net->Banner();
    banner.Request("banner-unit");
    // The call returns false but the wish is remembered: once the ad has loaded, the banner
    // appears without a second Show. An interstitial asked for too early has to be shown again.
    EXPECT_FALSE(banner.Show());  // asked for before its ad is in
    EXPECT_EQ(rt->FindObject("/AdBanner"), nullptr);
    rt->Step(11);
    EXPECT_TRUE(banner.IsShowing());
    EXPECT_NE(rt->FindObject("/AdBanner"), nullptr);
    // Hiding removes the panel but keeps the loaded ad, so the next Show works at once and the
    // events hold a single "bannerLoaded".
    banner.Hide();
    rt->Step();
    EXPECT_EQ(rt->FindObject("/AdBanner"), nullptr);
    EXPECT_TRUE(banner.IsLoaded());  // the ad stays for the next panel
    EXPECT_TRUE(banner.Show());
    EXPECT_EQ(Events(), (std::vector<std::string>{"bannerRequested", "bannerLoaded", "bannerShown",
                                                  "bannerHidden", "bannerShown"}));
}

TEST_F(Ads, ABannerHiddenByItsLoadedHandlerStaysHidden) {
    AdPlacement& banner = net->Banner();
    // The wish to show is made before the ad loads, and Hide inside the loaded handler withdraws
    // it. The panel must not appear after the handler has returned.
    banner.onLoaded.Subscribe([&] { banner.Hide(); });
    banner.Show();
    banner.Request();
    rt->Step(11);
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_FALSE(banner.IsShowing());
    EXPECT_EQ(rt->FindObject("/AdBanner"), nullptr);
}

TEST_F(Ads, ThePanelsCloseButtonAnswersAScriptsPressAndAFingersTap) {
    // Ends the old runtime first, which leaves net pointing at nothing valid until it is fetched
    // again below. The new runtime gets the whole headless presentation, because button presses
    // and pointer input need more than the ad network.
    rt.reset();
    RuntimeOptions o;
    o.userFolder = dir.Path();
    rt = std::make_unique<Runtime>(o);
    InstallPresentation(*rt, PresentationMode::Headless);
    net = rt->GetSystem<AdNetwork>();
    AdPlacement& ad = net->Interstitial();
    net->MakeReady(AdFormat::Interstitial);
    ASSERT_TRUE(ad.Show());
    rt->Step();
    std::string error;
    ASSERT_TRUE(PressButton(*rt, "AdPanel.Close", false, error)) << error;
    rt->Step();
    EXPECT_FALSE(ad.IsShowing());
    EXPECT_EQ(rt->FindObject("/AdInterstitial"), nullptr);

    net->MakeReady(AdFormat::Interstitial);
    ASSERT_TRUE(ad.Show());
    rt->Step();
    // A tap on the backdrop does nothing; one on the close button in the top right corner closes.
    for (Vec2 at : {Vec2{640, 360}, Vec2{1280 - 24 - 55, 720 - 24 - 55}}) {
        // Press and release each get a step of their own, so the input is seen as a down followed
        // by an up. The first tap, at the centre (640, 360), must leave the ad open; the second,
        // at (1201, 641), must close it.
        InjectPointer(*rt, {PointerPhase::Down, 0, at});
        rt->Step();
        InjectPointer(*rt, {PointerPhase::Up, 0, at});
        rt->Step();
        EXPECT_EQ(ad.IsShowing(), at.x == 640) << at.x;
    }
}

}  // namespace
