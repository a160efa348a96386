#pragma once
// The publisher SDK for tests: records what the game asked and raises events only when
// the test fires them (each at the start of the next frame, as the real one would).
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/callback_queue.h"
#include "platform/sdk/publisher_sdk.h"

namespace engine {

class ScriptedPublisherSdk : public PublisherSdk {
public:
    struct LevelCall {
        std::string kind;  // "started", "completed", "failed" or "skipped"
        std::int64_t levelNumber;
        std::string customText;
        bool operator==(const LevelCall&) const = default;
    };

    explicit ScriptedPublisherSdk(CallbackQueue& queue) : queue_(queue) {}

    // Raises any of this SDK's events on the next frame: Fire(sdk.onReadyEvent).
    template <class... Args, class... Values>
    void Fire(const Event<Args...>& event, Values... values) {
        queue_.Raise(event, values...);
    }

    // What the test sets.
    std::map<std::string, int> remoteValues;
    bool rewardedVideoAvailable = false;
    bool crossPromoPresent = true;
    bool trackingAuthorizationRequired = false;
    // Level completions run on the next frame by themselves unless this is false; then
    // CompleteLevelCallbacks releases them.
    bool autoCompleteLevels = true;
    void CompleteLevelCallbacks();

    // What the game asked, in order.
    int initializeCalls = 0;
    mutable std::vector<std::string> remoteKeysRead;
    std::vector<LevelCall> levelCalls;
    int bannerLoads = 0;
    bool bannerDisplayed = false;
    int interstitialLoads = 0;
    std::vector<std::string> rewardedShows;
    bool crossPromoVisible = false;
    int trackingRequests = 0;
    int privacyPageOpens = 0;

    void Initialize() override { ++initializeCalls; }
    int GetRemoteInt(const std::string& key, int defaultValue) const override;
    void LevelStarted(std::int64_t n, const std::string& text, Completion done) override { Level("started", n, text, std::move(done)); }
    void LevelCompleted(std::int64_t n, const std::string& text, Completion done) override { Level("completed", n, text, std::move(done)); }
    void LevelFailed(std::int64_t n, const std::string& text, Completion done) override { Level("failed", n, text, std::move(done)); }
    void LevelSkipped(std::int64_t n, const std::string& text, Completion done) override { Level("skipped", n, text, std::move(done)); }
    void LoadBanner(BannerSize, BannerPosition) override { ++bannerLoads; }
    void DisplayBanner() override { bannerDisplayed = true; }
    void HideBanner() override { bannerDisplayed = false; }
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsRewardedVideoAvailable() const override { return rewardedVideoAvailable; }
    void ShowRewardedVideo(const std::string& placement) override { rewardedShows.push_back(placement); }
    bool HasCrossPromo() const override { return crossPromoPresent; }
    void ShowCrossPromo() override { crossPromoVisible = crossPromoPresent; }
    void HideCrossPromo() override { crossPromoVisible = false; }
    bool IsTrackingAuthorizationRequired() const override { return trackingAuthorizationRequired; }
    void RequestTrackingAuthorization() override { ++trackingRequests; }
    void OpenPrivacyPolicy() override { ++privacyPageOpens; }

private:
    void Level(const char* kind, std::int64_t n, const std::string& text, Completion done);

    CallbackQueue& queue_;
    std::vector<Completion> heldCompletions_;
};

}  // namespace engine
