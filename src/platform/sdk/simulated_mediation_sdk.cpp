/*
 * Plays the ad networks by turning load and show calls into flags kept here and events sent
 * through the callback queue. An interstitial or video can be shown once its posted fill has set
 * its flag and no other ad holds the screen. Instant mode then walks the ad from opened to closed
 * by itself through a chain of steps, while demo mode leaves it open until CloseAd. Connection
 * changes arrive in FollowNetwork, which makes pending interstitial and video fills stale and
 * restarts the loads that were wanted.
 */
#include "platform/sdk/simulated_mediation_sdk.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/log.h"
#include "platform/services/network.h"
#include "platform/time/time.h"

namespace engine {
namespace {

using Steps = std::shared_ptr<std::vector<std::function<void()>>>;

// Posts step i; once it has run, the next one follows on the next frame.
void RunStep(CallbackQueue& queue, Steps steps, std::size_t i, bool now) {
    if (i >= steps->size()) return;
    if (!now) {
        // The captured shared pointer keeps the steps alive between frames, after Chain has
        // returned. With three steps, i runs through 0, 1 and 2 in three posts, and the call with
        // i = 3 ends the chain.
        queue.Post([&queue, steps, i] { RunStep(queue, steps, i, true); });
        return;
    }
    (*steps)[i]();
    RunStep(queue, steps, i + 1, false);
}

}  // namespace

SimulatedMediationSdk::SimulatedMediationSdk(AdMode mode, CallbackQueue& queue) : mode_(mode), queue_(queue) {
    // The event is a static that outlives this object, and the handler captures this, so the
    // destructor has to remove it under the same key.
    Network::onReachabilityChanged().Add({this, "FollowNetwork"}, [this](bool online) { FollowNetwork(online); });
}

SimulatedMediationSdk::~SimulatedMediationSdk() { Network::onReachabilityChanged().Remove({this, "FollowNetwork"}); }

// NoFill mode is checked first, so its error stays the same with or without a connection.
AdError SimulatedMediationSdk::Unavailable() const {
    if (mode_ == AdMode::NoFill) return {AdError::NoFill, "No fill (simulated)"};
    if (!Network::IsReachable()) return {AdError::NoInternet, "No internet connection (simulated)"};
    return {AdError::NotLoaded, "Not loaded yet (simulated)"};
}

float SimulatedMediationSdk::LoadTime() const { return mode_ == AdMode::Demo ? DemoLoadTime : 0; }

void SimulatedMediationSdk::Chain(std::vector<std::function<void()>> steps) {
    RunStep(queue_, std::make_shared<std::vector<std::function<void()>>>(std::move(steps)), 0, false);
}

void SimulatedMediationSdk::Start() {
    // Set even when offline, because FollowNetwork reads it to load the videos once the connection
    // is back.
    started_ = true;
    if (mode_ == AdMode::NoFill) {
        queue_.Raise(onRewardedVideoAdUnavailableEvent);
        return;
    }
    LoadRewardedVideos();
}

void SimulatedMediationSdk::LoadRewardedVideos() {
    if (!Network::IsReachable()) {
        Log::Info("Simulated ads: no internet; rewarded videos load once it returns");
        return;
    }
    // The fill remembers the change count at posting. If it was posted at count 0 and the
    // connection drops and returns, the count is 2: this fill does nothing, and the one posted on
    // return, carrying 2, delivers.
    queue_.Post(
        [this, change = networkChanges_] {
            if (change != networkChanges_) return;
            rewardedAvailable_ = true;
            onRewardedVideoAdAvailableEvent.Invoke(Info("rewarded_video"));
        },
        LoadTime());
}

void SimulatedMediationSdk::LoadInterstitial() {
    // A repeated request while an interstitial is loading or ready raises no event.
    if (interstitialReady_ || interstitialLoading_) return;
    if (mode_ == AdMode::NoFill) {
        queue_.Raise(onInterstitialAdLoadFailedEvent, Unavailable());
        return;
    }
    if (!Network::IsReachable()) {
        Log::Info("Simulated ads: no internet; the interstitial loads once it returns");
        interstitialWanted_ = true;
        queue_.Raise(onInterstitialAdLoadFailedEvent, Unavailable());
        return;
    }
    interstitialLoading_ = true;
    queue_.Post(
        [this, change = networkChanges_] {
            // A stale fill must not touch interstitialLoading_, which may by now belong to a newer
            // load.
            if (change != networkChanges_) return;
            interstitialLoading_ = false;
            interstitialReady_ = true;
            onInterstitialAdReadyEvent.Invoke(Info("interstitial"));
        },
        LoadTime());
}

// A lost connection drops what was loaded (a real network's fill expires with it); its
// return loads again what the game had wanted.
void SimulatedMediationSdk::FollowNetwork(bool online) {
    // Counted before the reloads below, so that their fills carry the new number and pass the
    // check.
    ++networkChanges_;
    if (!online) {
        Log::Info("Simulated ads: connection lost; no ads until it returns");
        // Has to come before the flags are cleared, or a loaded or loading interstitial would be
        // forgotten.
        interstitialWanted_ = interstitialWanted_ || interstitialReady_ || interstitialLoading_;
        interstitialReady_ = interstitialLoading_ = false;
        if (std::exchange(rewardedAvailable_, false)) queue_.Raise(onRewardedVideoAdUnavailableEvent);
        return;
    }
    Log::Info("Simulated ads: connection back; ads load again");
    if (mode_ == AdMode::NoFill) return;
    if (started_) LoadRewardedVideos();
    if (std::exchange(interstitialWanted_, false)) LoadInterstitial();
    if (std::exchange(bannerWanted_, false)) LoadBanner();
}

void SimulatedMediationSdk::OpenScreen(Screen s) {
    screen_ = s;
    screenOpenedAt_ = Time::unscaledTime();
    // A new number for this show keeps the payout timer of an earlier video from paying during it.
    ++showId_;
    rewardEarned_ = false;
}

void SimulatedMediationSdk::ShowInterstitial() {
    const AdInfo info = Info("interstitial");
    if (screen_ != Screen::None) {
        queue_.Raise(onInterstitialAdShowFailedEvent, AdError{AdError::AlreadyShowing, "Another ad is on screen"}, info);
        return;
    }
    if (!interstitialReady_) {
        queue_.Raise(onInterstitialAdShowFailedEvent, Unavailable(), info);
        return;
    }
    Log::Info("Simulated ads: interstitial shown");
    // Showing uses up the loaded interstitial; the next show needs another LoadInterstitial.
    interstitialReady_ = false;
    // The screen is taken before the opened event goes out, so a second show in the meantime fails
    // with AlreadyShowing.
    OpenScreen(Screen::Interstitial);
    if (mode_ == AdMode::Demo) {
        queue_.Post([this, info] {
            onInterstitialAdOpenedEvent.Invoke(info);
            onInterstitialAdShowSucceededEvent.Invoke(info);
        });
        return;
    }
    Chain({[this, info] { onInterstitialAdOpenedEvent.Invoke(info); },
           [this, info] { onInterstitialAdShowSucceededEvent.Invoke(info); },
           [this, info] {
               // Freed before the event, so that a closed handler can show another ad straight
               // away.
               screen_ = Screen::None;
               onInterstitialAdClosedEvent.Invoke(info);
           }});
}

// Unlike an interstitial, a video is not used up: rewardedAvailable_ stays set after a show.
void SimulatedMediationSdk::ShowRewardedVideo(const std::string& placement) {
    const AdInfo info = Info("rewarded_video");
    if (screen_ != Screen::None) {
        queue_.Raise(onRewardedVideoAdShowFailedEvent, AdError{AdError::AlreadyShowing, "Another ad is on screen"}, info);
        return;
    }
    if (!rewardedAvailable_) {
        queue_.Raise(onRewardedVideoAdShowFailedEvent, Unavailable(), info);
        return;
    }
    Log::Info("Simulated ads: rewarded video shown for " + placement);
    placement_ = AdPlacement{placement};
    OpenScreen(Screen::RewardedVideo);
    if (mode_ == AdMode::Demo) {
        queue_.Raise(onRewardedVideoAdOpenedEvent, info);
        queue_.Post(
            [this, id = showId_] {
                // A video opened at 0 s, closed at 2 s and followed by another at 3 s leaves a
                // timer due at 5 s. Its id no longer matches, so the second video pays at 8 s, not
                // early.
                if (id == showId_ && screen_ == Screen::RewardedVideo) PayReward();
            },
            RewardedVideoLength);
        return;
    }
    Chain({[this, info] { onRewardedVideoAdOpenedEvent.Invoke(info); }, [this] { PayReward(); },
           [this, info] {
               screen_ = Screen::None;
               onRewardedVideoAdClosedEvent.Invoke(info);
           }});
}

void SimulatedMediationSdk::PayReward() {
    // Set before the event, so handlers already see the reward as earned; it holds until the next
    // ad opens.
    rewardEarned_ = true;
    Log::Info("Simulated ads: rewarded video paid for " + placement_.placementName);
    onRewardedVideoAdRewardedEvent.Invoke(placement_, Info("rewarded_video"));
}

// An interstitial opened 1.2 s ago gives 3 - 1.2 = 1.8.
float SimulatedMediationSdk::secondsLeft() const {
    const double elapsed = Time::unscaledTime() - screenOpenedAt_;
    switch (screen_) {
        case Screen::Interstitial: return static_cast<float>(std::max(0.0, InterstitialCloseDelay - elapsed));
        case Screen::RewardedVideo:
            return rewardEarned_ ? 0.f : static_cast<float>(std::max(0.0, RewardedVideoLength - elapsed));
        case Screen::None: break;
    }
    return 0;
}

bool SimulatedMediationSdk::takesTouches() const {
    return screen_ != Screen::None && Time::unscaledTime() - screenOpenedAt_ >= TouchGuard;
}

bool SimulatedMediationSdk::CloseAd() {
    // A video needs just the touch guard of 0.5 s to pass, while an interstitial also waits out
    // its 3 s countdown.
    if (!takesTouches() || (screen_ == Screen::Interstitial && secondsLeft() > 0)) return false;
    if (screen_ == Screen::Interstitial) {
        queue_.Raise(onInterstitialAdClosedEvent, Info("interstitial"));
    } else {
        if (!rewardEarned_) Log::Info("Simulated ads: rewarded video closed early; nothing paid");
        queue_.Raise(onRewardedVideoAdClosedEvent, Info("rewarded_video"));
    }
    screen_ = Screen::None;
    return true;
}

// A click leaves the ad open and does not wait for the countdown.
void SimulatedMediationSdk::ClickAd() {
    if (!takesTouches()) return;
    if (screen_ == Screen::Interstitial) queue_.Raise(onInterstitialAdClickedEvent, Info("interstitial"));
    if (screen_ == Screen::RewardedVideo) queue_.Raise(onRewardedVideoAdClickedEvent, placement_, Info("rewarded_video"));
}

void SimulatedMediationSdk::LoadBanner() {
    // The wish is not remembered here, since a returning connection brings no fill in this mode.
    if (mode_ == AdMode::NoFill) {
        queue_.Raise(onBannerAdLoadFailedEvent, Unavailable());
        return;
    }
    if (!Network::IsReachable()) {
        Log::Info("Simulated ads: no internet; the banner loads once it returns");
        bannerWanted_ = true;
        queue_.Raise(onBannerAdLoadFailedEvent, Unavailable());
        return;
    }
    queue_.Post([this] {
        // The connection may have dropped since the post; the load then becomes a wish for
        // FollowNetwork to pick up.
        if (!Network::IsReachable()) {
            bannerWanted_ = true;
            return;
        }
        bannerLoaded_ = true;
        onBannerAdLoadedEvent.Invoke(Info("banner"));
    });
}

void SimulatedMediationSdk::DisplayBanner() {
    // An early request is not kept: the caller has to ask again once the banner has loaded.
    if (!bannerLoaded_) {
        Log::Info("Simulated ads: no banner has loaded yet; nothing to display");
        return;
    }
    bannerVisible_ = true;
}

// The banner stays loaded, so DisplayBanner can bring it back without another load.
void SimulatedMediationSdk::HideBanner() { bannerVisible_ = false; }

}  // namespace engine
