/*
 * Simulates an ad network with one placement each for banner, interstitial and rewarded video.
 * Request starts a wait, OnAnimate answers it once the delay is over, and Show puts a loaded ad on
 * screen. From then on OnAnimate runs the countdown, closes an interstitial and pays a reward when
 * their time is up. The placement's state decides which calls have an effect, and steps are
 * recorded with their time before the matching event is raised.
 */
#include "platform/ads/AdNetwork.hpp"

#include <cmath>

#include "platform/ads/AdPanel.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/host/WebOpener.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"

namespace engine {

// ---------------------------------------------------------------- placements

const char* AdPlacement::Prefix() const {
    switch (format_) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::RewardedVideo:
            return "rewarded";
    }
    return "ad";
}

// An empty id keeps the earlier one. Asking again while loading restarts the wait, and asking when
// loaded gives up the ad that was ready.
void AdPlacement::Request(const std::string& adUnitId) {
    if (!adUnitId.empty()) adUnitId_ = adUnitId;
    // A shown ad finishes first; asking again then is the caller's part (after its close event).
    if (state_ == AdState::Showing && format_ != AdFormat::Banner) return;
    // HidePanel sets a banner back to Loaded, so it must run before Loading is set. wantShown_
    // stays true, so the banner returns when the new ad is in.
    if (state_ == AdState::Showing) network_.HidePanel(*this);
    state_ = AdState::Loading;
    // A negative delay counts as zero. Requested at 10.0 with a delay of 0.5, the answer comes in
    // the first OnAnimate at 10.5 or later.
    answerAt_ = network_.Now() + std::max(0.0f, network_.settings.loadDelay);
    network_.Record(std::string(Prefix()) + "Requested");
}

// A banner may be asked for before it has loaded: the wish is kept and the result says whether it
// is on screen now. The other formats refuse unless an ad is loaded, and keep no wish.
bool AdPlacement::Show() {
    if (format_ == AdFormat::Banner) {
        wantShown_ = true;
        if (state_ == AdState::Loaded) network_.ShowPanel(*this);
        return state_ == AdState::Showing;
    }
    if (state_ != AdState::Loaded) return false;
    network_.ShowPanel(*this);
    onOpened.Raise();
    return true;
}

void AdPlacement::Hide() {
    if (format_ != AdFormat::Banner) return;
    // Cleared even when the banner is not on screen, so that one still loading does not appear
    // later.
    wantShown_ = false;
    if (state_ == AdState::Showing) network_.HidePanel(*this);
}

void AdPlacement::Close() {
    if (format_ == AdFormat::Banner || state_ != AdState::Showing) return;
    network_.FinishClose(*this);
}

// Takes the ad down without raising onClosed. The state is set after HidePanel, which would
// otherwise leave a banner Loaded.
void AdPlacement::Destroy() {
    if (state_ == AdState::Showing) network_.HidePanel(*this);
    state_ = AdState::Empty;
    wantShown_ = false;
}

float AdPlacement::Remaining() const {
    if (state_ != AdState::Showing) return 0.0f;
    const float length = format_ == AdFormat::Interstitial    ? network_.settings.interstitialLength
                         : format_ == AdFormat::RewardedVideo ? network_.settings.rewardedLength
                                                              : 0.0f;
    // With a length of 5, shown at 10 and the time now 12, this gives 3; past the end it stays at
    // 0.
    return std::max(0.0f, length - static_cast<float>(network_.Now() - shownAt_));
}

// ---------------------------------------------------------------- the network

AdNetwork::AdNetwork(PresentationMode) {}

void AdNetwork::Attach(Runtime& runtime) {
    System::Attach(runtime);
    // How the simulated network answers is the project's choice (its "ads" section).
    settings.loadDelay = runtime.project.ads.loadDelay;
    settings.fillRate = runtime.project.ads.fillRate;
    // Its own generator, seeded from the run's seed: ads never shift the game's random numbers.
    fill_.Seed(runtime.random.CurrentSeed() * 2654435761u + 17);
}

AdNetwork::~AdNetwork() = default;

AdPlacement& AdNetwork::Placement(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return banner_;
        case AdFormat::Interstitial:
            return interstitial_;
        case AdFormat::RewardedVideo:
            return rewarded_;
    }
    return banner_;
}

double AdNetwork::Now() const {
    return runtime_ != nullptr ? runtime_->time.time : 0.0;
}

void AdNetwork::Record(const std::string& event) {
    recorded_.push_back(RecordedAdEvent{Now(), event});
}

void AdNetwork::Answer(AdPlacement& p) {
    const float rate = settings.fillRate;
    // A rate of 1 or more always fills and 0 or less never does, both without drawing a number. At
    // 0.25 a draw of 0.2 fills and 0.3 fails.
    const bool filled = rate >= 1.0f || (rate > 0.0f && fill_.Value() < rate);
    if (!filled) {
        p.state_ = AdState::Failed;
        Record(std::string(p.Prefix()) + "FailedToLoad");
        p.onFailedToLoad.Raise();
        return;
    }
    // The state is set before onLoaded, so a handler can call Show at once. If it shows a banner
    // that way, the state test below keeps the panel from being shown twice.
    p.state_ = AdState::Loaded;
    Record(std::string(p.Prefix()) + "Loaded");
    p.onLoaded.Raise();
    // A banner that was asked for appears once its ad is in, unless the handler hid it again.
    if (p.format_ == AdFormat::Banner && p.wantShown_ && p.state_ == AdState::Loaded) ShowPanel(p);
}

void AdNetwork::ShowPanel(AdPlacement& p) {
    p.state_ = AdState::Showing;
    p.shownAt_ = Now();
    p.rewardPaid_ = false;
    Record(std::string(p.Prefix()) + "Shown");
    // A panel that still exists is reused; HidePanel empties the handle, so the next showing
    // builds a new one.
    if (runtime_ != nullptr && p.panel_.IsEmpty()) p.panel_ = AdPanel::Build(*runtime_, p.format_);
    UpdatePanel(p);
}

void AdNetwork::HidePanel(AdPlacement& p) {
    if (p.format_ == AdFormat::Banner) {
        // A hidden banner keeps its ad and can be shown again without a request. For the other
        // formats the caller sets the next state.
        p.state_ = AdState::Loaded;
        Record("bannerHidden");
    }
    if (GameObject* panel = p.panel_.Get(); panel != nullptr && runtime_ != nullptr) runtime_->Destroy(panel);
    p.panel_.Reset();
}

void AdNetwork::UpdatePanel(AdPlacement& p) {
    GameObject* panel = p.panel_.Get();
    if (panel == nullptr || p.format_ == AdFormat::Banner) return;
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when the time is over.
    const int seconds = static_cast<int>(std::ceil(p.Remaining()));
    std::string text;
    if (p.format_ == AdFormat::Interstitial)
        text = "Closes in " + std::to_string(seconds);
    else
        text = p.rewardPaid_ ? "Reward earned - close the video" : "Reward in " + std::to_string(seconds);
    AdPanel::SetCountdown(*panel, text);
}

void AdNetwork::PayReward(AdPlacement& p) {
    if (p.rewardPaid_) return;
    // Set before the event, so a handler that leads back here cannot be paid twice for one
    // showing.
    p.rewardPaid_ = true;
    Record("rewarded");
    p.onRewarded.Raise();
    UpdatePanel(p);
}

void AdNetwork::FinishClose(AdPlacement& p) {
    HidePanel(p);
    // Empty before onClosed, so a handler can request the next ad right away; while Showing, the
    // request would be ignored.
    p.state_ = AdState::Empty;
    Record(std::string(p.Prefix()) + "Closed");
    p.onClosed.Raise();
}

void AdNetwork::OnAnimate(float) {
    const double now = Now();
    for (AdPlacement* p : {&banner_, &interstitial_, &rewarded_}) {
        if (p->state_ == AdState::Loading && now >= p->answerAt_) Answer(*p);
        // Reads the state again after Answer, as a handler may have shown the ad in this same
        // pass.
        if (p->state_ != AdState::Showing) continue;
        const double shown = now - p->shownAt_;
        // An interstitial closes itself at its full length. A rewarded video is paid once at its
        // length and then stays open until Close or Finish ends it.
        if (p->format_ == AdFormat::Interstitial && shown >= settings.interstitialLength) {
            FinishClose(*p);
        } else if (p->format_ == AdFormat::RewardedVideo && !p->rewardPaid_ &&
                   shown >= settings.rewardedLength) {
            PayReward(*p);
        } else {
            UpdatePanel(*p);
        }
    }
}

// Answers at once with a certain fill, even if nothing was requested, and raises onLoaded as
// usual. The project's rate is put back afterwards.
void AdNetwork::MakeReady(AdFormat format) {
    AdPlacement& p = Placement(format);
    if (p.state_ == AdState::Loaded || p.state_ == AdState::Showing) return;
    const float rate = settings.fillRate;
    settings.fillRate = 1.0f;
    Answer(p);
    settings.fillRate = rate;
}

// Ends a showing ad as if it had run its full length, paying a reward that is still due before the
// close. CloseShown, below, closes without paying.
void AdNetwork::Finish(AdFormat format) {
    AdPlacement& p = Placement(format);
    if (p.state_ != AdState::Showing || format == AdFormat::Banner) return;
    if (format == AdFormat::RewardedVideo) PayReward(p);
    FinishClose(p);
}

void AdNetwork::CloseShown(AdFormat format) {
    Placement(format).Close();
}

// ---------------------------------------------------------------- installation

void InstallAdNetwork(Runtime& runtime, PresentationMode mode) {
    // Each system is added only if absent, so a second call keeps the existing network with its
    // placements and record.
    if (runtime.GetSystem<AdNetwork>() == nullptr) runtime.AddSystem<AdNetwork>(mode);
    if (runtime.GetSystem<WebOpener>() == nullptr)
        runtime.AddSystem<WebOpener>(mode == PresentationMode::Windowed);
}

const std::vector<RecordedAdEvent>& RecordedAds(Runtime& runtime) {
    static const std::vector<RecordedAdEvent> none;
    const AdNetwork* network = runtime.GetSystem<AdNetwork>();
    return network != nullptr ? network->Recorded() : none;
}

}  // namespace engine
