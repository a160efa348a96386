/*
 * Checks that the real tutorial fingers and the hint and skip buttons start hidden under the right
 * parent, and that tapping the buttons leaves the right request in the ad script. The fixture puts
 * the built helpers on a canvas in the line level scene and stores them in the manager, so the
 * level code finds them as usual. One test looks at the state straight after building. The other
 * deals a level, draws a wrong line to earn the skip, then taps both buttons and reads VideoScript
 * after each tap.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/tutor_prefabs.h"
#include "levels_line/canvas_finger_go.h"
#include "levels_line/finger_go.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "support/line_level_scene.h"

using namespace smile;
using engine::GameObject;

namespace {

// The line level scene with the real helpers in place of its plain objects, on a canvas.
class TutorPrefabsTest : public LineLevelScene {
protected:
    TutorPrefabsTest() {
        canvasObj = GameObject::Create("Canvas");
        canvas = canvasObj->AddComponent<engine::Canvas>();
        BuildTutorHelpers(flow, canvasObj, *mm);
        mm->canvasFinger = BuildCanvasFinger(canvasObj)->gameObject();
    }
    // Presses and lifts the pointer on a canvas point, through the event system.
    void TapCanvas(engine::Vector2 canvasPoint) {
        // The pointer helpers take screen pixels, so the canvas point has to be converted first.
        const engine::Vector2 screen = canvas->CanvasToScreen(canvasPoint);
        Down(screen);
        Up(screen);
    }
    static engine::Vector2 CentreOf(const GameObject* ui) {
        engine::Vector3 c[4];
        ui->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre wherever the pivot
        // sits.
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Set SMILE_TEST_SHOTS=DIR to keep a picture of what a test saw.
    void Shot(const std::string& name) {
        auto device = engine::RenderDevice::CreateHeadless(540, 960);
        // The frame is drawn even when no folder is set; only saving the picture depends on the
        // variable.
        engine::RenderSystem().RenderFrame(*device, world);
        if (const char* dir = std::getenv("SMILE_TEST_SHOTS")) device->SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }

    GameObject* canvasObj = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(TutorPrefabsTest, HelpersStartHiddenWhereTheFlowLooksForThem) {
    struct Case {
        const char* what;
        GameObject* obj;
        bool onCanvas;
    };
    for (Case c : {Case{"fingerOneLevel", mm->fingerOneLevel, false}, Case{"finger", mm->finger, false},
                   Case{"canvasFinger", mm->canvasFinger, true}, Case{"hintButton", mm->hintButton, true},
                   Case{"skipButton", mm->skipButton, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.obj);
        EXPECT_FALSE(c.obj->activeSelf());
        EXPECT_EQ(c.obj->parent(), c.onCanvas ? canvasObj : flow);
    }
    EXPECT_TRUE(mm->fingerOneLevel->GetComponent<FingerGo>());
    EXPECT_TRUE(mm->finger->GetComponent<FingerGo>());
    EXPECT_TRUE(mm->canvasFinger->GetComponent<CanvasFingerGo>());
    // The badge is reached by its index, here and in the game start tests, so the order of the
    // skip button's children matters.
    GameObject* badge = mm->skipButton->GetChild(2);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->name, "videoBadge");
    EXPECT_FALSE(badge->activeSelf()) << "the first skip is free";
}

TEST_F(TutorPrefabsTest, ButtonsAskTheGameFlowForAHintOrASkip) {
    Experienced();
    VideoScript* ad = VideoScript::_instance;
    ad->isRevardedAvailable = true;
    ad->skipTest = 2;
    // The free skip counts as used, so the tap at the end must ask for a video.
    mm->wasSkip = true;
    mm->skipButton->GetChild(2)->SetActive(true);
    LevelManager* lm = StartPairs(3);
    Drag(SlotOf('f', 0), SlotOf('s', 1));  // a wrong line earns the skip
    ASSERT_TRUE(mm->hintButton->activeSelf());
    ASSERT_TRUE(mm->skipButton->activeSelf());
    Shot("tutor_hint_and_skip");

    TapCanvas(CentreOf(mm->hintButton));
    EXPECT_EQ(ad->revardType, 1);
    EXPECT_EQ(ad->currentLevelObj.get(), mm->curLevelObj.get());
    lm->TakeHint();  // what the video pays
    Frame();
    Shot("tutor_hint_shown");

    // Cleared so that the value read below comes from the skip tap alone.
    ad->revardType = 0;
    TapCanvas(CentreOf(mm->skipButton->GetChild(2)));  // the badge is part of the button
    EXPECT_EQ(ad->revardType, 4);
}
