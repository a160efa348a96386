/*
 * Turns SDK events into lines of text. Attach subscribes one handler for each event through Add,
 * and each handler appends a line to `log`, using the Arg overloads to write its arguments. Mark
 * empties the log and sets the frame that later lines are counted from, so call it when the part
 * under test begins.
 */
#pragma once
// Subscribes to every SDK event and writes "+<frames since mark> <event>(<args>)" lines,
// so a test can compare a whole sequence at once.
#include <string>
#include <vector>

#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/time/time.h"

namespace sdktest {

using namespace engine;

// The empty text makes Add leave this argument out, so an event that carries just an AdInfo ends
// in "()".
inline std::string Arg(const AdInfo&) { return ""; }
// Shows the code alone; the error's text is left out.
inline std::string Arg(const AdError& e) { return std::to_string(e.code); }
inline std::string Arg(const AdPlacement& p) { return p.placementName; }
inline std::string Arg(const std::string& s) { return s; }
inline std::string Arg(bool b) { return b ? "true" : "false"; }

// The handlers keep a pointer to the recorder, so it must stay where it is and outlive the
// delivery of events it is attached to.
class SdkRecorder {
public:
    std::vector<std::string> log;

    void Mark() {
        mark_ = Time::frameCount();
        log.clear();
    }

    void Attach(MediationSdk& m) {
        Add(m.onInterstitialAdReadyEvent, "InterstitialAdReady");
        Add(m.onInterstitialAdLoadFailedEvent, "InterstitialAdLoadFailed");
        Add(m.onInterstitialAdOpenedEvent, "InterstitialAdOpened");
        Add(m.onInterstitialAdClickedEvent, "InterstitialAdClicked");
        Add(m.onInterstitialAdShowSucceededEvent, "InterstitialAdShowSucceeded");
        Add(m.onInterstitialAdShowFailedEvent, "InterstitialAdShowFailed");
        Add(m.onInterstitialAdClosedEvent, "InterstitialAdClosed");
        Add(m.onRewardedVideoAdAvailableEvent, "RewardedVideoAdAvailable");
        Add(m.onRewardedVideoAdUnavailableEvent, "RewardedVideoAdUnavailable");
        Add(m.onRewardedVideoAdOpenedEvent, "RewardedVideoAdOpened");
        Add(m.onRewardedVideoAdClosedEvent, "RewardedVideoAdClosed");
        Add(m.onRewardedVideoAdShowFailedEvent, "RewardedVideoAdShowFailed");
        Add(m.onRewardedVideoAdRewardedEvent, "RewardedVideoAdRewarded");
        Add(m.onRewardedVideoAdClickedEvent, "RewardedVideoAdClicked");
        Add(m.onBannerAdLoadedEvent, "BannerAdLoaded");
        Add(m.onBannerAdLoadFailedEvent, "BannerAdLoadFailed");
        Add(m.onBannerAdClickedEvent, "BannerAdClicked");
        Add(m.onBannerAdScreenPresentedEvent, "BannerAdScreenPresented");
        Add(m.onBannerAdScreenDismissedEvent, "BannerAdScreenDismissed");
        Add(m.onBannerAdLeftApplicationEvent, "BannerAdLeftApplication");
    }
    void Attach(PublisherSdk& p) {
        Add(p.onLoadedEvent, "Loaded");
        Add(p.onReadyEvent, "Ready");
        // Named apart from the mediation's RewardedVideoAdRewarded, as one reward can be logged
        // through both SDKs.
        Add(p.onRewardedVideoRewardedEvent, "PublisherRewarded");
    }

private:
    template <class... Args>
    void Add(Event<Args...>& event, std::string name) {
        // The handler is registered under this recorder and the event's name. It keeps its own
        // copy of the name, because the parameter is gone once Add returns.
        event.Add({this, name}, [this, name](Args... args) {
            std::string line = "+";
            line += std::to_string(Time::frameCount() - mark_) + " " + name + "(";
            std::string shown;
            // An event without arguments expands the call below to nothing, which leaves `append`
            // unused.
            [[maybe_unused]] const auto append = [&](const std::string& a) {
                // A comma goes only between texts that are not empty: error 509 with an AdInfo
                // gives "509", not "509,".
                if (!a.empty()) shown += (shown.empty() ? "" : ",") + a;
            };
            (append(Arg(args)), ...);
            log.push_back(line + shown + ")");
        });
    }

    int mark_ = 0;
};

}  // namespace sdktest
