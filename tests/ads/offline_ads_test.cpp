// The shipped game on the simulated ad SDKs with the connection lost and found again: no
// ad while offline (the idle plate and its interstitial neither, nor a video for the
// rewarded buttons), and both back once the network returns.
#include <gtest/gtest.h>

#include "ads/video_script.h"
#include "platform/sdk/sdks.h"
#include "platform/services/network.h"
#include "support/shipped_scene.h"

using namespace smile;
using engine::Network;
using engine::Sdks;

namespace {

class OfflineAdsTest : public ShippedScene {
protected:
    OfflineAdsTest() {
        Sdks::UseSimulated(engine::AdMode::Instant, "");
        BuildScene();
        Sdks::Mediation().onInterstitialAdOpenedEvent.Add({this, "Count"}, [this](const engine::AdInfo&) { ++interstitials; });
        Run(1);
    }
    ~OfflineAdsTest() override {
        Network::ForceReachable(std::nullopt);
        Sdks::UseScripted();
    }
    VideoScript& Ad() const { return *VideoScript::_instance; }
    bool Shown(const engine::ObjectRef<engine::GameObject>& g) const { return g && g->activeSelf(); }
    // Wall-clock seconds with no touch, over frames of game time.
    void Idle(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            clock->AdvanceSeconds(1);
            Run(1);
        }
    }
    int interstitials = 0;
};

}  // namespace

TEST_F(OfflineAdsTest, NoAdsWhileOfflineAndBothBackWithTheNetwork) {
    ASSERT_TRUE(Ad().isRevardedAvailable);
    ASSERT_TRUE(Ad().InterstitialReady());

    Network::ForceReachable(false);
    Frame();
    EXPECT_FALSE(Ad().isRevardedAvailable);
    EXPECT_FALSE(Ad().InterstitialReady());
    Idle(20);
    EXPECT_TRUE(Shown(mm->noInternetConnectionPanel));
    EXPECT_EQ(interstitials, 0);

    Network::ForceReachable(true);
    Run(0.1f);
    EXPECT_FALSE(Shown(mm->noInternetConnectionPanel));
    EXPECT_TRUE(Ad().isRevardedAvailable);
    EXPECT_TRUE(Ad().InterstitialReady());
    Idle(10);
    EXPECT_EQ(interstitials, 1) << "the idle countdown's";
}
