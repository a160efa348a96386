// The helper and ad screens of the whole scene, reached through real touches and drawn by
// the headless device: the three-column tutorial, a hint, the skip with its video badge, the
// idle countdown, the demo interstitial card and the no-internet notice. SMILE_TEST_SHOTS=DIR
// keeps a picture of each (`make screenshots`).
#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/video_script.h"
#include "content/scene.h"
#include "game_flow/main_manager.h"
#include "levels_line/level_manager.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/sdk/simulated_mediation_sdk.h"
#include "platform/services/network.h"
#include "support/game_fixture.h"

using namespace engine;
using smile::LevelManager;

namespace {

class AdScreenshots : public GameFixture {
protected:
    // Scripted SDKs unless `demoAds`: then the simulated ones of the window, cards and all.
    void Build(bool demoAds = false) {
        if (demoAds) Sdks::UseSimulated(AdMode::Demo, "");
        device = RenderDevice::CreateHeadless(540, 960);
        smile::SceneOptions options{SMILE_DATA_DIR, true};
        options.hasGlyph = [this](const std::string& e) { return device->HasEmoji(e); };
        smile::BuildScene(world, options);
        mm = smile::MainManager::_instance;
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
    void Shot(const std::string& name) {
        RenderSystem().RenderFrame(*device, world);
        if (const char* dir = std::getenv("SMILE_TEST_SHOTS")) device->SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }
    LevelManager* Level() const { return mm->curLevelObj->GetComponent<LevelManager>(); }
    smile::VideoScript& Ad() const { return *smile::VideoScript::_instance; }
    std::string TextOf(const GameObject* g) const { return g->GetComponentInChildren<Text>(true)->text; }

    // ---- touches ----
    Vector2 ScreenOf(const GameObject* g) const {
        if (auto* rt = g->GetComponent<RectTransform>()) {
            Vector3 c[4];
            rt->GetWorldCorners(c);
            return Canvas::RootOf(*g)->CanvasToScreen((Vector2(c[0]) + Vector2(c[2])) / 2);
        }
        const Vector3 s = Camera::main()->WorldToScreenPoint(g->transform()->position());
        return {s.x, s.y};
    }
    void Drag(Vector2 from, Vector2 to) {
        Input::PointerDown(0, from);
        Frame();
        for (int i = 1; i <= 12; ++i) {
            Input::PointerMove(0, from + (to - from) * (static_cast<float>(i) / 12));
            Frame();
        }
        Input::PointerUp(0, to);
        Run(0.1f);
    }
    void Tap(const GameObject* g) {
        Input::PointerDown(0, ScreenOf(g));
        Frame();
        Input::PointerUp(0, ScreenOf(g));
        Run(0.1f);
    }
    // The slot of `column` ('f' or 's') showing pair value v in the current deal.
    GameObject* SlotOf(char column, int v) const {
        LevelManager* lm = Level();
        const std::vector<int>& perm = column == 'f' ? lm->perm1 : lm->perm2;
        for (std::size_t i = 0; i < perm.size(); ++i)
            if (perm[i] == v) return lm->currentField->FindChild(std::string(1, column) + std::to_string(i));
        return nullptr;
    }
    void Join(int va, int vb) { Drag(ScreenOf(SlotOf('f', va)), ScreenOf(SlotOf('s', vb))); }

    std::unique_ptr<RenderDevice> device;
    smile::MainManager* mm = nullptr;
};

// The first simple level with three columns in the shipped content.
constexpr int kFirstThreeColumnLevel = 30;

}  // namespace

TEST_F(AdScreenshots, ThreeColumnTutorial) {
    StartAt(kFirstThreeColumnLevel);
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
