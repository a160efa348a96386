#pragma once
// The ad mediation SDK: interstitials, rewarded videos and their events, banner events.
// Events are named as the game's handlers are; every one arrives on the main thread at
// the start of a later frame, never inside the call that caused it. Failures carry an
// integer code (AdError).
#include <string>

#include "platform/core/event.h"
#include "platform/sdk/ad_error.h"
#include "platform/sdk/ad_info.h"
#include "platform/sdk/ad_placement.h"

namespace engine {

class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    // Interstitials: a load ends in ready or load failed; a show in opened, show
    // succeeded and closed, or in show failed.
    Event<const AdInfo&> onInterstitialAdReadyEvent;
    Event<const AdError&> onInterstitialAdLoadFailedEvent;
    Event<const AdInfo&> onInterstitialAdOpenedEvent;
    Event<const AdInfo&> onInterstitialAdClickedEvent;
    Event<const AdInfo&> onInterstitialAdShowSucceededEvent;
    Event<const AdError&, const AdInfo&> onInterstitialAdShowFailedEvent;
    Event<const AdInfo&> onInterstitialAdClosedEvent;

    // Rewarded videos: availability changes; a show ends in opened, rewarded (when the
    // player earned it, before or after closed) and closed, or in show failed.
    Event<const AdInfo&> onRewardedVideoAdAvailableEvent;
    Event<> onRewardedVideoAdUnavailableEvent;
    Event<const AdInfo&> onRewardedVideoAdOpenedEvent;
    Event<const AdInfo&> onRewardedVideoAdClosedEvent;
    Event<const AdError&, const AdInfo&> onRewardedVideoAdShowFailedEvent;
    Event<const AdPlacement&, const AdInfo&> onRewardedVideoAdRewardedEvent;
    Event<const AdPlacement&, const AdInfo&> onRewardedVideoAdClickedEvent;

    // Banners (loaded through the publisher SDK).
    Event<const AdInfo&> onBannerAdLoadedEvent;
    Event<const AdError&> onBannerAdLoadFailedEvent;
    Event<const AdInfo&> onBannerAdClickedEvent;
    Event<const AdInfo&> onBannerAdScreenPresentedEvent;
    Event<const AdInfo&> onBannerAdScreenDismissedEvent;
    Event<const AdInfo&> onBannerAdLeftApplicationEvent;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
};

}  // namespace engine
