#pragma once
// The ad networks of our simulation, in one of three modes (AdMode). It keeps the ad
// inventory (a loaded interstitial, rewarded availability, the banner) and the ad on
// screen; the simulated publisher SDK loads banners and shows rewarded videos through it.
// The visible cards of demo mode are drawn by SimulatedAdOverlay from the state here, and
// its buttons call CloseAd and ClickAd.
// Offline (Network) nothing loads: what was loaded is dropped, loads fail with NoInternet,
// and once the network returns the videos, the interstitial and the banner that were
// wanted load again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/ad_mode.h"
#include "platform/sdk/callback_queue.h"
#include "platform/sdk/mediation_sdk.h"

namespace engine {

class SimulatedMediationSdk : public MediationSdk {
public:
    static constexpr float InterstitialCloseDelay = 3;  // seconds before its close button works
    static constexpr float RewardedVideoLength = 5;     // seconds of video before it pays
    static constexpr float DemoLoadTime = 1;            // a demo network's fill time
    // An ad on screen ignores touches this long: a tap meant for the game that lands as it
    // opens is no click (ad networks ask the same of real ads).
    static constexpr float TouchGuard = 0.5f;

    enum class Screen { None, Interstitial, RewardedVideo };

    SimulatedMediationSdk(AdMode mode, CallbackQueue& queue);
    ~SimulatedMediationSdk() override;
    SimulatedMediationSdk(const SimulatedMediationSdk&) = delete;
    SimulatedMediationSdk& operator=(const SimulatedMediationSdk&) = delete;

    AdMode mode() const { return mode_; }

    // The publisher SDK started: rewarded videos begin to load.
    void Start();

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadBanner();
    void DisplayBanner();
    void HideBanner();
    bool bannerVisible() const { return bannerVisible_; }

    // The ad on screen (demo mode shows it; instant mode passes through it in frames).
    Screen screen() const { return screen_; }
    // Seconds until the interstitial can be closed, or until the video pays; 0 after.
    float secondsLeft() const;
    // Whether the ad on screen takes touches yet.
    bool takesTouches() const;
    bool rewardEarned() const { return rewardEarned_; }
    // The player's close button: an interstitial only after its countdown; a video at any
    // time, paying nothing when closed before its end. Returns whether it closed.
    bool CloseAd();
    // The player tapped the ad's call to action.
    void ClickAd();

private:
    AdInfo Info(const char* unit) const { return {unit, "simulated"}; }
    AdError Unavailable() const;
    float LoadTime() const;
    void LoadRewardedVideos();
    void FollowNetwork(bool online);
    // Runs each step on its own frame, one after another.
    void Chain(std::vector<std::function<void()>> steps);
    void OpenScreen(Screen s);
    void PayReward();

    AdMode mode_;
    CallbackQueue& queue_;
    bool started_ = false;
    // Counts connection changes: a fill posted before one is stale.
    std::uint64_t networkChanges_ = 0;
    bool interstitialWanted_ = false;  // to load once the network returns
    bool bannerWanted_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool rewardedAvailable_ = false;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    Screen screen_ = Screen::None;
    double screenOpenedAt_ = 0;
    std::uint64_t showId_ = 0;  // tells a stale timed payout from the current show
    bool rewardEarned_ = false;
    AdPlacement placement_;
};

}  // namespace engine
