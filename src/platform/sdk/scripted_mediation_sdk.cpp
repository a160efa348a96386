/*
 * Keeps the two readiness flags in step with the SDK's own events through handlers the constructor
 * adds, while a show changes its state at once, without waiting for an event.
 */
#include "platform/sdk/scripted_mediation_sdk.h"

namespace engine {

ScriptedMediationSdk::ScriptedMediationSdk(CallbackQueue& queue) : queue_(queue) {
    // Subscribed first, so the game's handlers already see the new readiness.
    const EventKey key{this, "Readiness"};
    onInterstitialAdReadyEvent.Add(key, [this](const AdInfo&) { interstitialReady = true; });
    onInterstitialAdLoadFailedEvent.Add(key, [this](const AdError&) { interstitialReady = false; });
    onRewardedVideoAdAvailableEvent.Add(key, [this](const AdInfo&) { rewardedVideoAvailable = true; });
    onRewardedVideoAdUnavailableEvent.Add(key, [this] { rewardedVideoAvailable = false; });
}

void ScriptedMediationSdk::ShowInterstitial() {
    // The show is counted even if no interstitial was ready, so a test can detect a show the game
    // should have held back.
    ++interstitialShows;
    interstitialReady = false;
}

}  // namespace engine
