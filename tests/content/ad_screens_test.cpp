// The helper and ad screens of the whole scene, reached through real touches and drawn by
// the headless device: the three-column tutorial, a hint, the skip with its video badge, the
// idle countdown, the demo interstitial card and the no-internet notice. SMILE_TEST_SHOTS=DIR
// keeps a picture of each (`make screenshots`).
#include <gtest/gtest.h>

#include "ads/video_script.h"
#include "game_flow/main_manager.h"
#include "levels_line/level_manager.h"
#include "platform/render/ui/text.h"
#include "platform/sdk/simulated_mediation_sdk.h"
#include "platform/services/network.h"
#include "support/shipped_scene.h"

using namespace engine;
using smile::LevelManager;

namespace {

class AdScreenshots : public ShippedScene {
protected:
    // Scripted SDKs unless `demoAds`: then the simulated ones of the window, cards and all.
    void Build(bool demoAds = false) {
        if (demoAds) Sdks::UseSimulated(AdMode::Demo, "");
        BuildScene();
    }
    // The publisher reports ready with a video and an interstitial loaded; the game starts.
    void StartAt(int savedLevel) {
        Build();
        if (savedLevel > 0) PlayerPrefs::SetInt("SAVELEVEL", savedLevel);
        mediation->rewardedVideoAvailable = true;
        mediation->interstitialReady = true;
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        mediation->Fire(mediation->onRewardedVideoAdAvailableEvent, AdInfo{});
        Run(0.1f);
    }
    smile::VideoScript& Ad() const { return *smile::VideoScript::_instance; }
    std::string TextOf(const GameObject* g) const { return g->GetComponentInChildren<Text>(true)->text; }
    void Join(int va, int vb) { ShippedScene::Join('f', va, 's', vb); }
};

}  // namespace

TEST_F(AdScreenshots, ThreeColumnTutorial) {
    StartAt(FirstShippedLevel(3, 3));  // the first three-column level
    ASSERT_TRUE(Level()->tutor3On);
    EXPECT_TRUE(Level()->tutorLine1 && Level()->tutorLine2);
    EXPECT_TRUE(mm->fingerOneLevel->activeSelf());
    EXPECT_FALSE(mm->hintButton->activeSelf());
    Run(0.6f);  // the finger halfway along its first pair
    Shot("tutorial_three_columns");
}

TEST_F(AdScreenshots, HintLine) {
    StartAt(1);
    Join(0, 0);
    ASSERT_TRUE(mm->hintButton->activeSelf());
    Tap(mm->hintButton);
    ASSERT_EQ(mediation->rewardedShows, std::vector<std::string>{"RV_HINT"});
    mediation->Fire(mediation->onRewardedVideoAdOpenedEvent, AdInfo{});
    mediation->Fire(mediation->onRewardedVideoAdRewardedEvent, AdPlacement{"RV_HINT"}, AdInfo{});
    mediation->Fire(mediation->onRewardedVideoAdClosedEvent, AdInfo{});
    Run(0.1f);
    ASSERT_TRUE(Level()->hintLine);
    EXPECT_TRUE(mm->fingerOneLevel->activeSelf());
    Run(0.5f);
    Shot("hint_line");
}

TEST_F(AdScreenshots, SkipButtonWithItsVideoBadge) {
    PlayerPrefs::SetInt("WASSKIP", 1);  // the free skip is gone
    StartAt(2);
    Join(0, 1);
    ASSERT_TRUE(mm->skipButton->activeSelf());
    EXPECT_TRUE(mm->skipButton->GetChild(2)->activeSelf());
    Shot("skip_button");
}

TEST_F(AdScreenshots, IdleCountdownPlate) {
    StartAt(1);
    clock->AdvanceMillis(4100);
    Run(2.05f);
    ASSERT_TRUE(mm->noTouchPlash->activeSelf());
    EXPECT_EQ(TextOf(mm->noTouchPlash), "Ads In 3");
    Shot("countdown_plate");
}

TEST_F(AdScreenshots, DemoInterstitialCard) {
    Build(true);
    Run(2.5f);  // the publisher is ready, the first level deals, an interstitial loads
    ASSERT_TRUE(Ad().InterstitialReady());
    clock->AdvanceMillis(4100);
    Run(5.5f);  // the idle countdown runs out and asks for the interstitial
    ASSERT_EQ(Sdks::SimulatedAds()->screen(), SimulatedMediationSdk::Screen::Interstitial);
    GameObject* card = world.Find("SimulatedAds/interstitial/card");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->activeInHierarchy());
    EXPECT_EQ(card->FindChild("countdown")->GetComponent<Text>()->text, "Close in 3");
    Shot("demo_interstitial");
}

TEST_F(AdScreenshots, NoInternetNotice) {
    StartAt(1);
    // Offline nothing loads: no countdown and no hint under the notice.
    mediation->interstitialReady = false;
    mediation->Fire(mediation->onRewardedVideoAdUnavailableEvent);
    Network::ForceReachable(false);
    clock->AdvanceMillis(10100);
    Run(0.5f);
    ASSERT_TRUE(mm->blackPanel->activeSelf());
    ASSERT_TRUE(mm->noInternetConnectionPanel->activeSelf());
    Shot("no_internet");
}
