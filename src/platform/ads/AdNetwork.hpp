#pragma once
// A local stand-in for a mobile ad network: a banner strip, an interstitial and a rewarded video.
// Requests load after a configurable delay and are filled at a configurable rate; shown ads
// appear as placeholder panels with a countdown and a close button. Every step is recorded
// ("bannerShown", "interstitialClosed", "rewarded", ...) for reports and tests, and tests drive
// the network directly: make an ad ready at once, finish a video, close what is shown.

#include <string>
#include <vector>

#include "platform/base/Random.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Event.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/System.hpp"

namespace engine {

class GameObject;

enum class AdFormat { Banner, Interstitial, RewardedVideo };

enum class AdState {
    Empty,    // nothing requested, or the last ad was used up
    Loading,  // a request is on its way
    Loaded,   // ready to show
    Failed,   // the last request was not filled
    Showing,  // on screen
};

struct AdNetworkSettings {
    float loadDelay = 1.0f;           // seconds from a request to its answer
    float fillRate = 1.0f;            // share of requests that get an ad, 0..1
    float interstitialLength = 5.0f;  // an interstitial closes itself after this long
    float rewardedLength = 5.0f;      // a video must play this long to pay its reward
};

class AdNetwork;

// One ad placement: requested, loaded, shown, closed.
class AdPlacement final {
public:
    [[nodiscard]] AdFormat Format() const { return format_; }
    [[nodiscard]] AdState State() const { return state_; }
    [[nodiscard]] const std::string& AdUnitId() const { return adUnitId_; }

    // Asks for an ad; the answer comes after the load delay (loaded or failed event).
    void Request(const std::string& adUnitId = "");
    [[nodiscard]] bool IsLoaded() const { return state_ == AdState::Loaded; }
    [[nodiscard]] bool IsShowing() const { return state_ == AdState::Showing; }

    // Interstitial and video: shows the loaded ad (false when none is loaded).
    // Banner: shows the strip now if an ad is loaded, else as soon as one loads.
    bool Show();
    // Banner: takes the strip away (a loaded ad stays loaded). Others: nothing.
    void Hide();
    // Banner: whether the strip is wanted on screen.
    [[nodiscard]] bool WantsShown() const { return wantShown_; }
    // Closes a shown interstitial or video as the player's close button does (before the end of a
    // video, no reward).
    void Close();
    // Forgets the loaded ad and any request on the way.
    void Destroy();
    // Seconds left on the shown ad's countdown (0 when none runs).
    [[nodiscard]] float Remaining() const;

    Event<> onLoaded;
    Event<> onFailedToLoad;
    Event<> onOpened;
    Event<> onClosed;
    Event<> onRewarded;  // rewarded video only, once per video watched to the end

private:
    friend class AdNetwork;
    AdPlacement(AdNetwork& network, AdFormat format) : network_(network), format_(format) {}
    [[nodiscard]] const char* Prefix() const;

    AdNetwork& network_;
    AdFormat format_;
    AdState state_ = AdState::Empty;
    std::string adUnitId_;
    double answerAt_ = 0;
    double shownAt_ = 0;
    bool wantShown_ = false;
    bool rewardPaid_ = false;
    Handle<GameObject> panel_;
};

class AdNetwork final : public System {
public:
    explicit AdNetwork(PresentationMode mode);
    ~AdNetwork() override;

    AdNetworkSettings settings;

    AdPlacement& Banner() { return banner_; }
    AdPlacement& Interstitial() { return interstitial_; }
    AdPlacement& RewardedVideo() { return rewarded_; }
    AdPlacement& Placement(AdFormat format);

    [[nodiscard]] const std::vector<RecordedAdEvent>& Recorded() const { return recorded_; }

    // Test controls: answer a pending (or absent) request with an ad now; play the shown video to
    // its end; close what is shown.
    void MakeReady(AdFormat format);
    void Finish(AdFormat format);
    void CloseShown(AdFormat format);

    void Attach(Runtime& runtime) override;
    void OnAnimate(float dt) override;

    // Used by the placements.
    void Record(const std::string& event);
    [[nodiscard]] double Now() const;

private:
    friend class AdPlacement;
    void Answer(AdPlacement& p);
    void PayReward(AdPlacement& p);
    void FinishClose(AdPlacement& p);
    void ShowPanel(AdPlacement& p);
    void HidePanel(AdPlacement& p);
    void UpdatePanel(AdPlacement& p);

    Random fill_;
    AdPlacement banner_{*this, AdFormat::Banner};
    AdPlacement interstitial_{*this, AdFormat::Interstitial};
    AdPlacement rewarded_{*this, AdFormat::RewardedVideo};
    std::vector<RecordedAdEvent> recorded_;
};

}  // namespace engine
