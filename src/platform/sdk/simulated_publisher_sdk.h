#pragma once
// The publisher SDK of our simulation: ready 0.3 s after Initialize, remote values from
// a RemoteConfig, level notifications logged (and sent to analytics) and completed on the
// next frame, banners and rewarded videos through the simulated mediation SDK, and the
// privacy entries shown as a short notice (read by SimulatedAdOverlay).
#include <string>

#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/callback_queue.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/simulated_mediation_sdk.h"

namespace engine {

class SimulatedPublisherSdk : public PublisherSdk {
public:
    static constexpr float LoadedDelay = 0.2f;  // seconds from Initialize
    static constexpr float ReadyDelay = 0.3f;
    static constexpr float NoticeSeconds = 2;

    SimulatedPublisherSdk(SimulatedMediationSdk& mediation, AnalyticsSdk& analytics, CallbackQueue& queue,
                          RemoteConfig config);

    void Initialize() override;
    int GetRemoteInt(const std::string& key, int defaultValue) const override { return config_.GetInt(key, defaultValue); }

    void LevelStarted(std::int64_t levelNumber, const std::string& customText, Completion done) override;
    void LevelCompleted(std::int64_t levelNumber, const std::string& customText, Completion done) override;
    void LevelFailed(std::int64_t levelNumber, const std::string& customText, Completion done) override;
    void LevelSkipped(std::int64_t levelNumber, const std::string& customText, Completion done) override;

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override { mediation_.DisplayBanner(); }
    void HideBanner() override { mediation_.HideBanner(); }

    void LoadInterstitial() override { mediation_.LoadInterstitial(); }
    bool IsRewardedVideoAvailable() const override { return mediation_.IsRewardedVideoAvailable(); }
    void ShowRewardedVideo(const std::string& placement) override { mediation_.ShowRewardedVideo(placement); }

    bool HasCrossPromo() const override { return true; }
    void ShowCrossPromo() override;
    void HideCrossPromo() override;
    bool crossPromoVisible() const { return crossPromoVisible_; }
    // A tap on the cross-promotion tile: the publisher's page of its other games.
    void OpenCrossPromo();

    // On by default so QA can reach the game's data-settings entry.
    bool trackingAuthorizationRequired = true;
    bool IsTrackingAuthorizationRequired() const override { return trackingAuthorizationRequired; }
    void RequestTrackingAuthorization() override;
    void OpenPrivacyPolicy() override;
    // The simulated system notice on screen now, or empty.
    std::string notice() const;

private:
    void Level(const char* what, std::int64_t levelNumber, const std::string& customText, Completion done);
    void ShowNotice(std::string text);

    SimulatedMediationSdk& mediation_;
    AnalyticsSdk& analytics_;
    CallbackQueue& queue_;
    RemoteConfig config_;
    bool initialized_ = false;
    bool crossPromoVisible_ = false;
    std::string notice_;
    double noticeUntil_ = 0;
};

}  // namespace engine
