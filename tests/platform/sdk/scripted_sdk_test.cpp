/*
 * Fires SDK events by hand and checks when they arrive and what state they leave behind. Fire and
 * the level calls only queue their callbacks; a world step delivers them, and the recorder writes
 * each delivered event into its log. The tests therefore act, step one frame and then compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/sdk/sdks.h"
#include "sdk_recorder.h"

using namespace engine;
using sdktest::SdkRecorder;
using Lines = std::vector<std::string>;

namespace {

class ScriptedSdkTest : public ::testing::Test {
protected:
    World world;
    Sdks::Scripted sdk = Sdks::UseScripted();
    SdkRecorder rec;

    void SetUp() override {
        rec.Attach(sdk.mediation);
        rec.Attach(sdk.publisher);
        // Marked last, so the log is empty and an event delivered by the first Frame reads "+1".
        rec.Mark();
    }
    void Frame() { world.Step(1.f / 60); }
};

}  // namespace

// Each event is fired before a single step. The log must still be empty then, and afterwards hold
// them all in the order of firing, across both SDKs.
TEST_F(ScriptedSdkTest, FiresEachEventOnTheNextFrame) {
    ScriptedMediationSdk& m = sdk.mediation;
    const AdInfo info{};
    const AdError noFill{AdError::NoFill, ""};
    const AdPlacement hint{"RV_HINT"};
    m.Fire(m.onInterstitialAdReadyEvent, info);
    m.Fire(m.onInterstitialAdLoadFailedEvent, noFill);
    m.Fire(m.onInterstitialAdOpenedEvent, info);
    m.Fire(m.onInterstitialAdClickedEvent, info);
    m.Fire(m.onInterstitialAdShowSucceededEvent, info);
    // The two error codes show up in the log as numbers: NoFill as 509 and NotLoaded as 520.
    m.Fire(m.onInterstitialAdShowFailedEvent, AdError{AdError::NotLoaded, ""}, info);
    m.Fire(m.onInterstitialAdClosedEvent, info);
    m.Fire(m.onRewardedVideoAdAvailableEvent, info);
    m.Fire(m.onRewardedVideoAdUnavailableEvent);
    m.Fire(m.onRewardedVideoAdOpenedEvent, info);
    m.Fire(m.onRewardedVideoAdClosedEvent, info);
    m.Fire(m.onRewardedVideoAdShowFailedEvent, noFill, info);
    m.Fire(m.onRewardedVideoAdRewardedEvent, hint, info);
    m.Fire(m.onRewardedVideoAdClickedEvent, hint, info);
    m.Fire(m.onBannerAdLoadedEvent, info);
    m.Fire(m.onBannerAdLoadFailedEvent, AdError{7, ""});
    m.Fire(m.onBannerAdClickedEvent, info);
    m.Fire(m.onBannerAdScreenPresentedEvent, info);
    m.Fire(m.onBannerAdScreenDismissedEvent, info);
    m.Fire(m.onBannerAdLeftApplicationEvent, info);
    ScriptedPublisherSdk& p = sdk.publisher;
    // The empty string adds nothing to the log line, which therefore reads Loaded(true).
    p.Fire(p.onLoadedEvent, true, std::string());
    p.Fire(p.onReadyEvent);
    p.Fire(p.onRewardedVideoRewardedEvent, std::string("RefillHearts"));
    EXPECT_TRUE(rec.log.empty());
    Frame();
    EXPECT_EQ(rec.log, (Lines{"+1 InterstitialAdReady()", "+1 InterstitialAdLoadFailed(509)",
                              "+1 InterstitialAdOpened()", "+1 InterstitialAdClicked()",
                              "+1 InterstitialAdShowSucceeded()", "+1 InterstitialAdShowFailed(520)",
                              "+1 InterstitialAdClosed()", "+1 RewardedVideoAdAvailable()",
                              "+1 RewardedVideoAdUnavailable()", "+1 RewardedVideoAdOpened()",
                              "+1 RewardedVideoAdClosed()", "+1 RewardedVideoAdShowFailed(509)",
                              "+1 RewardedVideoAdRewarded(RV_HINT)", "+1 RewardedVideoAdClicked(RV_HINT)",
                              "+1 BannerAdLoaded()", "+1 BannerAdLoadFailed(7)", "+1 BannerAdClicked()",
                              "+1 BannerAdScreenPresented()", "+1 BannerAdScreenDismissed()",
                              "+1 BannerAdLeftApplication()", "+1 Loaded(true)", "+1 Ready()",
                              "+1 PublisherRewarded(RefillHearts)"}));
}

TEST_F(ScriptedSdkTest, ReadinessFollowsTheFiredEvents) {
    ScriptedMediationSdk& m = sdk.mediation;
    bool readyInHandler = false;
    // The handler asks for the readiness while the event is being delivered, so the SDK has to
    // update its state before it calls the handlers.
    m.onInterstitialAdReadyEvent.Add({this, "game"}, [&](const AdInfo&) { readyInHandler = m.IsInterstitialReady(); });
    m.Fire(m.onInterstitialAdReadyEvent, AdInfo{});
    m.Fire(m.onRewardedVideoAdAvailableEvent, AdInfo{});
    Frame();
    EXPECT_TRUE(readyInHandler);  // the game's handler already sees it
    EXPECT_TRUE(m.IsRewardedVideoAvailable());
    m.ShowInterstitial();
    // Showing uses up the loaded ad at once; no frame passes between the call and this check.
    EXPECT_FALSE(m.IsInterstitialReady());
    EXPECT_EQ(m.interstitialShows, 1);
    m.Fire(m.onRewardedVideoAdUnavailableEvent);
    Frame();
    EXPECT_FALSE(m.IsRewardedVideoAvailable());
}

TEST_F(ScriptedSdkTest, LevelCallbacksCanBeHeldAndReleased) {
    ScriptedPublisherSdk& p = sdk.publisher;
    // With this off, level callbacks are held until CompleteLevelCallbacks is called, so the frame
    // below leaves `done` at 0.
    p.autoCompleteLevels = false;
    int done = 0;
    p.LevelCompleted(5, "", [&] { ++done; });
    p.LevelFailed(6, "x", [&] { ++done; });
    Frame();
    EXPECT_EQ(done, 0);
    // Releasing does not run a callback inside the call, so `done` is still 0 right after it. The
    // second release and its frame must not run them again: the total is 2, one for each level
    // call.
    p.CompleteLevelCallbacks();
    EXPECT_EQ(done, 0);
    Frame();
    p.CompleteLevelCallbacks();
    Frame();
    EXPECT_EQ(done, 2);
    // The calls are recorded in order with their arguments, separately from their callbacks.
    EXPECT_EQ(p.levelCalls, (std::vector<ScriptedPublisherSdk::LevelCall>{{"completed", 5, ""}, {"failed", 6, "x"}}));
}

TEST_F(ScriptedSdkTest, ReplacingTheSdksDropsTheirPendingCallbacks) {
    int runs = 0;
    sdk.publisher.onReadyEvent.Add({this, "t"}, [&] { ++runs; });
    // This leaves a callback waiting for the next frame. Installing new SDKs before that frame
    // must discard it, or an old handler would run after its SDK was replaced.
    sdk.publisher.Fire(sdk.publisher.onReadyEvent);
    Sdks::UseScripted();
    Frame();
    EXPECT_EQ(runs, 0);
}
