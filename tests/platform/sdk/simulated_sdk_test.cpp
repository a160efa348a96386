/*
 * Checks the simulated ad, publisher, social and analytics SDKs frame by frame: what a call
 * answers at once, and which events follow on which later frame. The ad tests pick a mode with
 * Use, which also attaches the recorder, then step the world by hand at 60 frames a second and
 * compare the recorder's log. In that log "+n" is the frame counted from the last Mark, so adding
 * or removing a step shifts the numbers after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/world.h"
#include "platform/sdk/sdks.h"
#include "platform/sdk/simulated_analytics_sdk.h"
#include "platform/sdk/simulated_mediation_sdk.h"
#include "platform/sdk/simulated_publisher_sdk.h"
#include "platform/services/network.h"
#include "sdk_recorder.h"

using namespace engine;
using sdktest::SdkRecorder;
using Lines = std::vector<std::string>;

namespace {

constexpr float kFrame = 1.f / 60;

class SimulatedSdkTest : public ::testing::Test {
protected:
    // Leaves the default services behind for whatever runs next.
    void TearDown() override {
        Network::ForceReachable(std::nullopt);
        Sdks::UseSimulated(AdMode::Instant, "");
    }
    World world;
    SdkRecorder rec;

    void Use(AdMode mode) {
        Sdks::UseSimulated(mode, "");
        rec.Attach(Sdks::Mediation());
        rec.Attach(Sdks::Publisher());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Starts the publisher and lets its start-up events pass.
    void Started() {
        // Half a second is 30 frames, past the last start-up event, which the sequences below show
        // on frame 18; Mark then empties the log and restarts its count.
        Sdks::Publisher().Initialize();
        Seconds(0.5f);
        rec.Mark();
    }
};

}  // namespace

TEST_F(SimulatedSdkTest, CallbacksComeOnceOnALaterFrameNeverInsideTheCall) {
    Use(AdMode::Instant);
    Started();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    struct Ask {
        const char* what;
        std::function<void()> call;
    };
    // The interstitial load takes no callback, so it is counted through its ready event instead.
    // One level number is 2^40, too big for 32 bits.
    const Ask asks[] = {
        {"level started", [&] { Sdks::Publisher().LevelStarted(3, "", count); }},
        {"level completed", [&] { Sdks::Publisher().LevelCompleted(3, "", count); }},
        {"level failed", [&] { Sdks::Publisher().LevelFailed(1LL << 40, "", count); }},
        {"level skipped", [&] { Sdks::Publisher().LevelSkipped(3, "custom", count); }},
        {"social init", [&] { Sdks::Social().Init(count); }},
        {"interstitial load", [&] {
             Sdks::Mediation().onInterstitialAdReadyEvent.Add({&calls, "t"}, [&](const AdInfo&) { count(); });
             Sdks::Mediation().LoadInterstitial();
         }},
    };
    for (const Ask& a : asks) {
        // Counted right after the call, one frame on and four frames on, which tells a callback
        // run too early from one run twice.
        calls = 0;
        a.call();
        EXPECT_EQ(calls, 0) << a.what << ": ran inside the call";
        Frames(1);
        EXPECT_EQ(calls, 1) << a.what;
        Frames(3);
        EXPECT_EQ(calls, 1) << a.what << ": ran more than once";
    }
}

// One queue outlives two worlds and must deliver in both. In each, the undelayed post adds 1 on
// the first frame and the delayed one adds 10 by the seventh, as 7/60 s is past 0.1 s. The total
// goes 1, 11, 12, 22; a queue still tied to the first world would stay at 11.
TEST(CallbackQueueTest, FollowsEachFreshWorld) {
    CallbackQueue queue;
    int runs = 0;
    for (int w = 1; w <= 2; ++w) {
        World world;
        queue.Post([&] { ++runs; });
        queue.Post([&] { runs += 10; }, 0.1f);
        world.Step(kFrame);
        EXPECT_EQ(runs, 11 * w - 10) << "world " << w;
        for (int i = 0; i < 6; ++i) world.Step(kFrame);
        EXPECT_EQ(runs, 11 * w) << "world " << w;
    }
}

TEST_F(SimulatedSdkTest, InstantModeSequence) {
    Use(AdMode::Instant);
    rec.Mark();
    Sdks::Publisher().Initialize();
    Seconds(0.5f);
    // 0.2 s and 0.3 s at 60 frames a second.
    EXPECT_EQ(rec.log, (Lines{"+1 RewardedVideoAdAvailable()", "+12 Loaded(true)", "+18 Ready()"}));

    rec.Mark();
    Sdks::Mediation().LoadInterstitial();
    Sdks::Publisher().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    Frames(1);
    EXPECT_TRUE(Sdks::Mediation().IsInterstitialReady());
    Sdks::Publisher().DisplayBanner();
    EXPECT_TRUE(Sdks::SimulatedAds()->bannerVisible());
    // A show uses up the loaded interstitial at once, before its opening event is sent. Its events
    // take frames 2 to 4, so four frames from frame 1 bring the count to 5 and the video opens on
    // 6.
    Sdks::Mediation().ShowInterstitial();
    EXPECT_FALSE(Sdks::Mediation().IsInterstitialReady());
    Frames(4);
    Sdks::Mediation().ShowRewardedVideo("RV_HINT");
    Frames(4);
    EXPECT_EQ(rec.log, (Lines{"+1 InterstitialAdReady()", "+1 BannerAdLoaded()", "+2 InterstitialAdOpened()",
                              "+3 InterstitialAdShowSucceeded()", "+4 InterstitialAdClosed()",
                              "+6 RewardedVideoAdOpened()", "+7 PublisherRewarded(RV_HINT)",
                              "+7 RewardedVideoAdRewarded(RV_HINT)", "+8 RewardedVideoAdClosed()"}));
    EXPECT_TRUE(Sdks::Mediation().IsRewardedVideoAvailable());
}

// The start-up events still come, on frames 12 and 18. Loads asked for on frame 30 fail on 31, and
// shows asked for on 32 fail on 33. The video is shown through both the mediation and the
// publisher, hence two equal lines at the end.
TEST_F(SimulatedSdkTest, NoFillModeNothingLoadsAndShowsFail) {
    Use(AdMode::NoFill);
    rec.Mark();
    Sdks::Publisher().Initialize();
    Seconds(0.5f);
    Sdks::Mediation().LoadInterstitial();
    Sdks::Publisher().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    Frames(2);
    Sdks::Publisher().DisplayBanner();
    Sdks::Mediation().ShowInterstitial();
    Sdks::Mediation().ShowRewardedVideo("RV_SKIP");
    Sdks::Publisher().ShowRewardedVideo("TryAgainForRV");
    Frames(2);
    EXPECT_EQ(rec.log, (Lines{"+1 RewardedVideoAdUnavailable()", "+12 Loaded(true)", "+18 Ready()",
                              "+31 InterstitialAdLoadFailed(509)", "+31 BannerAdLoadFailed(509)",
                              "+33 InterstitialAdShowFailed(509)", "+33 RewardedVideoAdShowFailed(509)",
                              "+33 RewardedVideoAdShowFailed(509)"}));
    EXPECT_FALSE(Sdks::Mediation().IsInterstitialReady());
    EXPECT_FALSE(Sdks::Mediation().IsRewardedVideoAvailable());
    EXPECT_FALSE(Sdks::SimulatedAds()->bannerVisible());
}

// Both videos can be closed, but only the second pays. It opens on frame 481 and the reward comes
// on 781, 300 frames or 5 s later and before the close, so rewardEarned is already true when
// CloseAd is called.
TEST_F(SimulatedSdkTest, DemoVideoPaysOnlyWhenWatchedToTheEnd) {
    Use(AdMode::Demo);
    Started();
    Seconds(1);
    SimulatedMediationSdk& ads = *Sdks::SimulatedAds();
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());

    ads.ShowRewardedVideo("RV_STARS");
    Seconds(2);
    EXPECT_TRUE(ads.CloseAd());  // early: nothing paid
    Seconds(5);
    ads.ShowRewardedVideo("RV_HINT");
    Seconds(5.1f);
    EXPECT_TRUE(ads.rewardEarned());
    EXPECT_TRUE(ads.CloseAd());
    Frames(2);
    // Marked at 0.5 s; the video loads at 1 s, each show and close lands a frame later.
    EXPECT_EQ(rec.log, (Lines{"+31 RewardedVideoAdAvailable()", "+61 RewardedVideoAdOpened()",
                              "+181 RewardedVideoAdClosed()", "+481 RewardedVideoAdOpened()",
                              "+781 PublisherRewarded(RV_HINT)", "+781 RewardedVideoAdRewarded(RV_HINT)",
                              "+787 RewardedVideoAdClosed()"}));
}

TEST_F(SimulatedSdkTest, DemoInterstitialClosesOnlyAfterItsCountdown) {
    Use(AdMode::Demo);
    Started();
    SimulatedMediationSdk& ads = *Sdks::SimulatedAds();
    ads.LoadInterstitial();
    Seconds(SimulatedMediationSdk::DemoLoadTime + 0.1f);
    ads.ShowInterstitial();
    Seconds(1);
    EXPECT_EQ(ads.screen(), SimulatedMediationSdk::Screen::Interstitial);
    // One second after the show, 2 s are left of a 3 s countdown; the tolerance covers the frame
    // the opening takes. The close accepted after 3.1 s clears the screen without another frame.
    EXPECT_NEAR(ads.secondsLeft(), 2, 0.05f);
    EXPECT_FALSE(ads.CloseAd());
    Seconds(2.1f);
    EXPECT_TRUE(ads.CloseAd());
    EXPECT_EQ(ads.screen(), SimulatedMediationSdk::Screen::None);
}

TEST_F(SimulatedSdkTest, OfflineNothingIsServedAndTheReturnLoadsAgain) {
    Use(AdMode::Instant);
    Started();
    MediationSdk& ads = Sdks::Mediation();
    ads.LoadInterstitial();
    Frames(1);
    ASSERT_TRUE(ads.IsInterstitialReady());
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());

    rec.Mark();
    Network::ForceReachable(false);
    // Readiness follows the network at once, even for ads already loaded, while the events wait
    // for the next frame. Failures carry 510 here, where the no-fill mode gives 509.
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowInterstitial();
    ads.ShowRewardedVideo("RV_HINT");
    ads.LoadInterstitial();
    Sdks::Publisher().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    Seconds(1);
    Network::ForceReachable(true);
    // Nothing is asked for again: one frame after the return the video, the interstitial and the
    // banner all load by themselves.
    Frames(1);
    EXPECT_EQ(rec.log, (Lines{"+1 RewardedVideoAdUnavailable()", "+1 InterstitialAdShowFailed(510)",
                              "+1 RewardedVideoAdShowFailed(510)", "+1 InterstitialAdLoadFailed(510)",
                              "+1 BannerAdLoadFailed(510)", "+61 RewardedVideoAdAvailable()",
                              "+61 InterstitialAdReady()", "+61 BannerAdLoaded()"}));
    EXPECT_TRUE(ads.IsInterstitialReady());
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

// Demo fills take a second: one under way when the connection goes never lands, and a
// launch offline loads its videos only after the return.
TEST_F(SimulatedSdkTest, DemoFillsWaitForTheNetwork) {
    // Offline before Use and Started, so the video's first load is held back too. The connection
    // returns for good at frame 90 after the mark, and 151 is 90, plus 1 frame to notice it, plus
    // 60 for the fill.
    Network::ForceReachable(false);
    Use(AdMode::Demo);
    Started();
    Network::ForceReachable(true);
    Sdks::Mediation().LoadInterstitial();
    Seconds(SimulatedMediationSdk::DemoLoadTime / 2);
    Network::ForceReachable(false);
    Seconds(SimulatedMediationSdk::DemoLoadTime);
    EXPECT_EQ(rec.log, Lines{});
    Network::ForceReachable(true);
    Seconds(SimulatedMediationSdk::DemoLoadTime + 0.1f);
    EXPECT_EQ(rec.log, (Lines{"+151 RewardedVideoAdAvailable()", "+151 InterstitialAdReady()"}));
}

TEST_F(SimulatedSdkTest, AnalyticsWritesJsonLinesIntoTheDataDir) {
    // The process id keeps simultaneous runs apart; clearing the folder first drops lines from an
    // earlier process with the same id, which would break the count of two.
    const auto dir = std::filesystem::temp_directory_path() / ("smile_analytics_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Use(AdMode::Instant);
    Sdks::Analytics().Initialize();  // before the directory is known: kept until then
    Sdks::SetDataDir(dir.string());
    // The publisher passes the finished level on to analytics, which gives the second line.
    Sdks::Publisher().LevelCompleted(7, "", nullptr);
    Sdks::SetDataDir("");

    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "initialize");
    EXPECT_EQ(lines[1]["event"], "level_completed");
    EXPECT_EQ(lines[1]["params"]["level"], 7);
    std::filesystem::remove_all(dir);
}
