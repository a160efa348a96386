#pragma once
// The mediation SDK for tests: records what the game asked; the test fires each event
// (delivered at the start of the next frame). Readiness follows the fired events — ready
// and available set it, load failed and unavailable clear it, a show uses the
// interstitial up — and can also be set directly.
#include <string>
#include <vector>

#include "platform/sdk/callback_queue.h"
#include "platform/sdk/mediation_sdk.h"

namespace engine {

class ScriptedMediationSdk : public MediationSdk {
public:
    explicit ScriptedMediationSdk(CallbackQueue& queue);

    // Raises any of this SDK's events on the next frame:
    //   Fire(sdk.onInterstitialAdShowFailedEvent, AdError{AdError::NoFill}, AdInfo{});
    template <class... Args, class... Values>
    void Fire(const Event<Args...>& event, Values... values) {
        queue_.Raise(event, values...);
    }

    bool interstitialReady = false;
    bool rewardedVideoAvailable = false;

    // What the game asked, in order.
    int interstitialLoads = 0;
    int interstitialShows = 0;
    std::vector<std::string> rewardedShows;

    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return rewardedVideoAvailable; }
    void ShowRewardedVideo(const std::string& placement) override { rewardedShows.push_back(placement); }

private:
    CallbackQueue& queue_;
};

}  // namespace engine
