// The ad front's overlays as the scene builder makes them: each is wired where the game
// flow and its own behaviour look for it, starts hidden, and shows only emojis in the font.
#include <gtest/gtest.h>

#include <memory>

#include "ads/ab_test_debug.h"
#include "ads/bonus_ab_test.h"
#include "ads/no_internet_circle.h"
#include "ads/no_touch_plash_s.h"
#include "content/ad_prefabs.h"
#include "platform/render/render_device.h"
#include "platform/render/ui/canvas.h"
#include "support/game_flow_scene.h"

using namespace smile;
using namespace engine;

namespace {

// Builds the ad overlays and the debug panel on a bare canvas and checks what the builders leave
// behind: the references set on the game flow object, the hidden state, which images take touches,
// and what the buttons do. The canvas is made in the constructor, because the builders need a
// parent to hang their objects on. The last test goes through the built images and asks a headless
// device whether its font has each emoji.
class AdPrefabsTest : public GameFlowScene {
protected:
    AdPrefabsTest() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    GameObject* canvas = nullptr;
};

TEST_F(AdPrefabsTest, OverlaysAreWiredToTheGameFlowAndHidden) {
    GameObject* plate = BuildNoTouchPlash(canvas, *mm);
    BuildNoInternetNotice(canvas, *mm);
    EXPECT_EQ(mm->noTouchPlash.get(), plate);
    EXPECT_NE(plate->GetComponent<NoTouchPlashS>(), nullptr);
    ASSERT_NE(plate->GetChild(0)->GetComponent<Text>(), nullptr);
    EXPECT_FALSE(plate->GetComponent<Image>()->raycastTarget);  // a touch reaches the game
    // The panel is hidden at this point, so the search passes true to take in inactive objects.
    EXPECT_NE(mm->noInternetConnectionPanel->GetComponentInChildren<NoInternetCircle>(true), nullptr);
    for (GameObject* g : {plate, mm->blackPanel.get(), mm->noInternetConnectionPanel.get()}) {
        // Stops here on a null reference, before parent() is called on it.
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->parent(), canvas);
        EXPECT_FALSE(g->activeSelf()) << g->name;
    }
    EXPECT_TRUE(mm->blackPanel->GetComponent<Image>()->raycastTarget);  // the game waits under it
}

TEST_F(AdPrefabsTest, DebugPanelButtonsSwitchTheBranch) {
    // Starts from 1, so that the click on branch0 makes a real change.
    PlayerPrefs::SetInt(kSpecialLevelsAB, 1);
    ABTestDebug* debug = BuildABTestDebug(canvas);
    EXPECT_EQ(debug->text->text, "ABTest-1");
    EXPECT_FALSE(debug->panel->activeSelf());
    EXPECT_FALSE(debug->dim->activeSelf());
    debug->ActivatorPanel(true);
    debug->panel->FindChild("branch0")->GetComponent<Button>()->Click();
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(kSpecialLevelsAB, -1), 0);
    EXPECT_EQ(debug->text->text, "Special-lvls-AB-0");
    debug->panel->FindChild("branch1")->GetComponent<Button>()->Click();
    EXPECT_EQ(PlayerPrefs::GetInt(kSpecialLevelsAB, -1), 1);
    debug->panel->FindChild("closeButton")->GetComponent<Button>()->Click();
    EXPECT_FALSE(debug->panel->activeSelf());
    // The panel has just been closed, so the first press opens it and the second closes it. The
    // key is released with a frame of its own, so the second press counts as a new one.
    for (bool shown : {true, false}) {
        Input::KeyDown("F9");  // as the window reports it
        Frame();
        Input::KeyUp("F9");
        Frame();
        EXPECT_EQ(debug->panel->activeSelf(), shown);
        EXPECT_EQ(debug->dim->activeSelf(), shown) << "the level dimmed behind it";
    }
}

TEST_F(AdPrefabsTest, EveryEmojiShownIsInTheFont) {
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateHeadless(60, 40);
    ASSERT_TRUE(device);
    BuildNoTouchPlash(canvas, *mm);
    BuildNoInternetNotice(canvas, *mm);
    BuildABTestDebug(canvas);
    // The overlays start hidden, so without true the search would pass them over and the test
    // would check nothing.
    for (Image* image : canvas->GetComponentsInChildren<Image>(true)) {
        // Only sprites of this kind name an emoji to look up.
        if (image->sprite.kind != Sprite::Kind::Emoji) continue;
        EXPECT_TRUE(device->HasEmoji(image->sprite.emoji)) << image->sprite.emoji;
    }
}

}  // namespace
