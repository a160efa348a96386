/*
 * Plays simulated ads in demo mode and looks at the cards they put into the world. An SDK call
 * changes the ad state, world steps bring the overlay up to date, and the test then finds the
 * cards by path and clicks their buttons. Time passes only through Seconds.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/screen.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/text.h"
#include "platform/sdk/sdks.h"
#include "platform/sdk/simulated_mediation_sdk.h"

using namespace engine;

namespace {

class SimulatedAdOverlayTest : public ::testing::Test {
protected:
    // Leaves the default services behind for whatever runs next.
    void TearDown() override { Sdks::UseSimulated(AdMode::Instant, ""); }
    World world;
    void Seconds(float s) {
        // The added half rounds to the nearest whole frame, so 0.05 seconds gives 3 frames even if
        // the product falls just short.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world.Step(1.f / 60);
    }
    // False both for a card that was never built and for one that is hidden, itself or through a
    // parent.
    bool Shown(const char* path) const {
        GameObject* g = world.Find(path);
        return g && g->activeInHierarchy();
    }
};

}  // namespace

TEST_F(SimulatedAdOverlayTest, DemoCardsFollowTheAdsAndTheirButtonsClose) {
    Screen::SetSize(540, 960);
    Sdks::UseSimulated(AdMode::Demo, "");
    SimulatedMediationSdk& ads = *Sdks::SimulatedAds();
    Sdks::Publisher().Initialize();
    ads.LoadInterstitial();
    Sdks::Publisher().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    Seconds(1.2f);
    EXPECT_EQ(world.Find("SimulatedAds"), nullptr);  // nothing shown yet, nothing built
    Sdks::Publisher().DisplayBanner();
    ads.ShowInterstitial();
    Seconds(0.1f);
    EXPECT_TRUE(Shown("SimulatedAds/banner"));
    ASSERT_TRUE(Shown("SimulatedAds/interstitial"));
    EXPECT_FALSE(Shown("SimulatedAds/interstitial/closeButton"));
    // About 2.9 seconds of the countdown are left here, and the label still reads 3.
    EXPECT_EQ(world.Find("SimulatedAds/interstitial/card/countdown")->GetComponent<Text>()->text, "Close in 3");
    Seconds(3);
    ASSERT_TRUE(Shown("SimulatedAds/interstitial/closeButton"));
    world.Find("SimulatedAds/interstitial/closeButton")->GetComponent<Button>()->Click();
    Seconds(0.05f);
    EXPECT_FALSE(Shown("SimulatedAds/interstitial"));

    ads.ShowRewardedVideo("RV_HINT");
    Seconds(1);
    ASSERT_TRUE(Shown("SimulatedAds/rewardedVideo"));
    // Closes the video after one second, too early to earn the reward. The six seconds that follow
    // outlast the whole video, so a timer that was still running would show up in the checks.
    world.Find("SimulatedAds/rewardedVideo/closeButton")->GetComponent<Button>()->Click();
    Seconds(6);
    EXPECT_FALSE(Shown("SimulatedAds/rewardedVideo"));
    EXPECT_FALSE(ads.rewardEarned());
}
