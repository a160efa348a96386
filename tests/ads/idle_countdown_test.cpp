// The idle countdown plate before an interstitial and the no-internet notice, on the game
// flow's screen after readiness, built by the scene's own prefab functions.
#include <gtest/gtest.h>

#include <string>

#include "ads/no_internet_circle.h"
#include "content/ad_prefabs.h"
#include "platform/services/network.h"
#include "support/ad_front_scene.h"

using namespace smile;
using engine::GameObject;

namespace {

class IdleCountdownTest : public AdFrontScene {
protected:
    IdleCountdownTest() {
        GameObject* canvas = mm->noTouchPlash->parent();
        BuildNoTouchPlash(canvas, *mm);
        BuildNoInternetNotice(canvas, *mm);
        Ready();
        mediation->interstitialReady = true;
    }
    void Touch() {
        engine::Input::PointerDown(0, {100, 100});
        Frame();
        engine::Input::PointerUp(0, {100, 100});
        Frame();
    }
    // Quiet wall-clock time, one frame to notice it.
    void Idle(double seconds) {
        clock->AdvanceSeconds(seconds);
        Frame();
    }
    bool PlateShown() const { return Shown(mm->noTouchPlash); }
    std::string PlateText() const { return mm->noTouchPlash->GetChild(0)->GetComponent<engine::Text>()->text; }
};

TEST_F(IdleCountdownTest, PlateCountsDownAfterFourQuietSecondsThenShowsAnInterstitial) {
    Idle(3.9);
    EXPECT_FALSE(PlateShown());
    Touch();
    Idle(3.9);
    EXPECT_FALSE(PlateShown());  // 7.8 s since the start, but only 3.9 s since the touch
    Idle(0.101);
    ASSERT_TRUE(PlateShown());
    EXPECT_EQ(PlateText(), "Ads In 5");
    for (const char* shown : {"Ads In 4", "Ads In 3", "Ads In 2", "Ads In 1"}) {
        Run(1);
        EXPECT_EQ(PlateText(), shown);
        EXPECT_EQ(mediation->interstitialShows, 0);
    }
    ad->interType = 6;  // the plate's interstitial is one nothing waits for
    Run(1);
    EXPECT_EQ(mediation->interstitialShows, 1);
    EXPECT_EQ(ad->interType, 0);
    EXPECT_EQ(ad->lastInterstitialTouch, Now());
    EXPECT_FALSE(PlateShown());
}

TEST_F(IdleCountdownTest, TouchDuringTheCountStartsItAgainAtFive) {
    Idle(4.001);
    Run(3);
    EXPECT_EQ(PlateText(), "Ads In 2");
    Touch();
    EXPECT_FALSE(PlateShown());
    EXPECT_EQ(ad->lastInterstitialTouch, Now());
    Run(5);
    EXPECT_EQ(mediation->interstitialShows, 0);
    Idle(4.001);
    ASSERT_TRUE(PlateShown());
    EXPECT_EQ(PlateText(), "Ads In 5");
}

TEST_F(IdleCountdownTest, LostInterstitialEndsTheCountWithoutAnAd) {
    Idle(4.001);
    Run(2);
    mediation->interstitialReady = false;
    Frame();
    EXPECT_FALSE(PlateShown());
    Run(5);
    EXPECT_EQ(mediation->interstitialShows, 0);
    EXPECT_EQ(mediation->interstitialLoads, 1);  // only the one asked for at readiness
}

TEST_F(IdleCountdownTest, NeverOverTheWinScreen) {
    GameObject* win = GameObject::Create("winScreenPanel");
    mm->winScreenPanel = win->transform();
    Idle(30);
    Run(6);
    EXPECT_FALSE(PlateShown());
    EXPECT_EQ(mediation->interstitialShows, 0);
    win->SetActive(false);
    Frame();
    EXPECT_TRUE(PlateShown());
}

TEST_F(IdleCountdownTest, NoticeCoversTheGameAfterTenSecondsOffline) {
    engine::Network::ForceReachable(false);
    Idle(9);
    EXPECT_FALSE(Shown(mm->noInternetConnectionPanel));
    Idle(1.001);
    EXPECT_TRUE(Shown(mm->noInternetConnectionPanel));
    EXPECT_TRUE(Shown(mm->blackPanel));

    // The circle turns clockwise at 70 degrees a second while shown.
    engine::Transform* circle = mm->noInternetConnectionPanel->GetComponentInChildren<NoInternetCircle>()->transform();
    const float before = circle->localEulerAngles().z;
    Run(1);
    EXPECT_NEAR(circle->localEulerAngles().z - before, -70, 1.5f);

    engine::Network::ForceReachable(true);
    Frame();
    EXPECT_FALSE(Shown(mm->noInternetConnectionPanel));
    EXPECT_FALSE(Shown(mm->blackPanel));
}

}  // namespace
