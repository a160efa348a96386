// The win screen of the meta branch and the star arrow in the whole scene, reached through
// real touches and drawn by the headless device (`make screenshots` keeps their pictures).
#include <gtest/gtest.h>

#include "game_flow/arrow_move.h"
#include "game_flow/arrow_script.h"
#include "game_flow/fail_screen.h"
#include "game_flow/map_script.h"
#include "game_flow/win_screen.h"
#include "platform/core/branches.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"
#include "support/shipped_scene.h"

using namespace engine;

namespace {

// The scene is not built until a test calls Start, because each test picks its own branch and says
// whether a video is ready; the helpers below read the built scene, so Start has to come first.
class MetaScreensScene : public ShippedScene {
protected:
    // Sets the branch before the scene is built and the video flag before the ready event, so code
    // that looks at them at those moments sees the test's choice. Availability is announced only
    // when there is a video; otherwise the flag alone says so.
    void Start(const char* branch, int value, bool video) {
        Branches::Set(branch, value);
        BuildScene();
        mediation->rewardedVideoAvailable = video;
        publisher->Fire(publisher->onReadyEvent);
        Run(0.5f);
        if (video) mediation->Fire(mediation->onRewardedVideoAdAvailableEvent, AdInfo{});
        Run(0.1f);
    }
    // Joins each index in one column to the same index in the other, which is the right pairing;
    // the fail test below shifts one side instead.
    void SolveFirstLevel() {
        for (int v = 0; v < static_cast<int>(Level()->emojies1.size()); ++v) Join('f', v, 's', v);
    }
    smile::WinScreen& Screen() const { return *mm->winScreen; }
    std::string ArrowButtonText() const {
        return smile::ArrowScript::_instance->button->GetChild(0)->GetComponent<Text>()->text;
    }
};

}  // namespace

TEST_F(MetaScreensScene, WinScreenMidSwing) {
    Start("meta", 5, true);
    SolveFirstLevel();
    Run(2.4f);  // the judge, the win delay, the counters; the emoji swinging
    ASSERT_TRUE(Screen().background->gameObject()->activeSelf());
    EXPECT_FALSE(mm->greenWin->activeSelf()) << "the win screen instead of the win panel";
    EXPECT_TRUE(Screen().buttonClaim->IsInteractable());
    EXPECT_EQ(Screen().textStars->text, "50");
    Shot("win_screen_swing");
}

TEST_F(MetaScreensScene, WithoutAVideoTheClaimStaysGreyAndNoThanksComesAfterItsFade) {
    Start("meta", 5, false);
    SolveFirstLevel();
    // Steps frame by frame and stops on the one that opens the screen, so the times below count
    // from the opening. The limit of 120 frames keeps a screen that never opens from hanging the
    // test; the assertion after it then fails.
    for (int frame = 0; frame < 120 && !Screen().background->gameObject()->activeSelf(); ++frame) Frame();
    ASSERT_TRUE(Screen().background->gameObject()->activeSelf());
    Run(2.3f);
    EXPECT_FALSE(Screen().buttonNoThanks->IsInteractable()) << "2.3 s in";
    // 2.3 + 0.2 = 2.5 s, so the button has to come alive between the two checks.
    Run(0.2f);
    EXPECT_TRUE(Screen().buttonNoThanks->IsInteractable()) << "2.5 s in";
    EXPECT_FALSE(Screen().buttonClaim->IsInteractable());
    EXPECT_EQ(Screen().buttonClaim->gameObject()->GetComponent<Image>()->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(MetaScreensScene, FailScreenWithTheRestartButtonOverIt) {
    Start("meta", 5, true);
    const int pairs = static_cast<int>(Level()->emojies1.size());
    // Shifts each partner by one, wrapping at the end: three pairs give 0-1, 1-2 and 2-0, so no
    // line is right. This needs at least two pairs, since a single one would be joined to itself.
    for (int v = 0; v < pairs; ++v) Join('f', v, 's', (v + 1) % pairs);
    Run(1.8f);
    EXPECT_TRUE(mm->failScreen->background->gameObject()->activeSelf());
    EXPECT_TRUE(mm->restartButton2->activeSelf());
    Shot("meta_fail_screen");
}

// With no video ready the arrow's video button greys and takes no tap: pressed, it stopped
// the arrow and then nothing came.
TEST_F(MetaScreensScene, WithoutAVideoTheStarArrowsButtonIsGrey) {
    Start("mapTest", 3, false);
    // Goes straight to the map instead of playing up to it. The number is set before the map is
    // switched on, so the map opens with it in place.
    mm->levelNumer = 15;
    mm->TurnOffBeforeNext();
    mm->map->SetActive(true);
    Run(2);
    mm->NextLevelAfterMap();
    ASSERT_TRUE(mm->ArrowO->activeSelf());
    Run(0.5f);
    GameObject* button = smile::ArrowScript::_instance->button.get();
    EXPECT_FALSE(button->GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(button->GetComponent<Image>()->color, Color::FromBytes(0x6F, 0x6F, 0x6F));
    // As in Start, the flag changes before the event, so a listener that checks it finds the video
    // there.
    mediation->rewardedVideoAvailable = true;
    mediation->Fire(mediation->onRewardedVideoAdAvailableEvent, AdInfo{});
    Run(0.2f);
    EXPECT_TRUE(button->GetComponent<Button>()->IsInteractable()) << "a video came";
}

TEST_F(MetaScreensScene, StarArrowAfterTheMapShowsTheStarsOfTheZoneUnderIt) {
    Start("mapTest", 3, true);
    mm->levelNumer = 15;  // the map of level 15: its next stop carries an emoji
    mm->TurnOffBeforeNext();
    mm->map->SetActive(true);
    Run(2);
    mm->NextLevelAfterMap();
    ASSERT_TRUE(mm->ArrowO->activeSelf());
    EXPECT_EQ(smile::ArrowScript::_instance->smile->GetComponent<Image>()->sprite.emoji,
              mm->map->GetComponent<smile::MapScript>()->emojis->GetChild(1)->GetComponent<Image>()->sprite.emoji);
    Run(1.8f);
    Shot("star_arrow");

    auto* arrow = smile::ArrowScript::_instance->arrow->GetComponent<smile::ArrowMove>();
    arrow->stop = true;
    struct Case {
        float x;
        const char* shown;
    };
    // 56.9 still pays 50 while 57 already pays 30, so that edge belongs to the outer zone.
    for (Case c : {Case{-200, "20"}, Case{-170.5f, "30"}, Case{-100, "30"}, Case{0, "50"}, Case{56.9f, "50"},
                   Case{57, "30"}, Case{174, "20"}, Case{230, "20"}}) {
        // p is a copy, so it has to be written back to move the arrow; y and z stay as they were.
        // No frame runs inside the loop, and UpdateValue is called directly to refresh the text.
        Vector3 p = arrow->transform()->localPosition();
        p.x = c.x;
        arrow->transform()->SetLocalPosition(p);
        arrow->UpdateValue();
        EXPECT_EQ(ArrowButtonText(), c.shown) << "arrow at " << c.x;
    }
}
