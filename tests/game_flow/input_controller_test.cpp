/*
 * Feeds pointer and key events into the static Input, steps a World by one frame, and checks what
 * InputController then answers. Input and the statics outlive a single test, so the fixture clears
 * both before it creates the EventSystem that holds the selected control. A test feeds its events
 * first and then calls Frame(), so the queries see the phases of that frame. The last test puts an
 * InputController into the world and listens to OnTouch instead of asking.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "game_flow/input_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/statics.h"
#include "platform/core/world.h"
#include "platform/input/event_system.h"

using namespace smile;

namespace {

class InputControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Statics::ResetAll();
        Input::Reset();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override { Input::Reset(); }
    void Frame() { world.Step(1.f / 60); }
    // Asks with the defaults most tests need: false refuses touches while a control is selected,
    // and -1 accepts a touch at any place in the list.
    static bool On(TouchPhase p) { return InputController::IsTouchOnScreen(p, false, -1); }

    World world;
};

}  // namespace

TEST_F(InputControllerTest, FollowsOneFingerThroughItsPhases) {
    struct Step {
        const char* what;
        void (*feed)();
        bool began, moved, stationary, ended;
    };
    // The phases are not exclusive: a fresh press already answers true for Began, Moved and
    // Stationary together.
    const Step steps[] = {
        {"press", [] { Input::PointerDown(0, {100, 200}); }, true, true, true, false},
        // Held still: the touch is Stationary, and the held mouse answers for Moved too.
        {"hold", [] {}, false, true, true, false},
        {"move", [] { Input::PointerMove(0, {140, 260}); }, false, true, true, false},
        {"lift", [] { Input::PointerUp(0, {140, 260}); }, false, false, false, true},
        {"nothing", [] {}, false, false, false, false},
    };
    // The rows share one world and build on each other, so their order matters: "lift" gives Ended
    // for one frame, and "nothing" shows it gone in the next.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.feed();
        Frame();
        EXPECT_EQ(On(TouchPhase::Began), s.began);
        EXPECT_EQ(On(TouchPhase::Moved), s.moved);
        EXPECT_EQ(On(TouchPhase::Stationary), s.stationary);
        EXPECT_EQ(On(TouchPhase::Ended), s.ended);
    }
}

TEST_F(InputControllerTest, RefusesTouchesWhileAControlIsSelected) {
    GameObject* button = GameObject::Create("hintButton");
    Input::PointerDown(0, {50, 50});
    Frame();
    EventSystem::current()->SetSelectedGameObject(button);
    // No frame has passed since the press, so the touch is still in Began and the refusal comes
    // from the selection alone.
    EXPECT_FALSE(On(TouchPhase::Began));
    EXPECT_TRUE(InputController::IsTouchOnScreen(TouchPhase::Began, true, -1));
    EXPECT_TRUE(InputController::IsTouchUI());
    EXPECT_TRUE(InputController::IsTouchUIObject(button));
    EXPECT_FALSE(InputController::IsTouchUIObject(GameObject::Create("other")));
}

TEST_F(InputControllerTest, SecondFingerBeginningCountsAsBegan) {
    Input::PointerDown(0, {50, 50});
    Frame();
    Input::PointerDown(1, {300, 400});
    Frame();
    EXPECT_TRUE(On(TouchPhase::Began));
    EXPECT_EQ(InputController::GetTouchIndexes(TouchPhase::Began), std::vector<int>{1});
    // Finger 0 has had a second frame without moving, so it is stationary while finger 1 begins.
    EXPECT_EQ(InputController::GetTouchIndex(TouchPhase::Stationary), 0);
    EXPECT_EQ(InputController::GetTouchIndex(TouchPhase::Ended), -1);
    // By place in the touch list: the first touch is stationary, the second began.
    EXPECT_FALSE(InputController::IsTouchOnScreen(TouchPhase::Began, false, 0));
    EXPECT_TRUE(InputController::IsTouchOnScreen(TouchPhase::Began, false, 1));
    EXPECT_EQ(InputController::GetPosition(1), Vector2(300, 400));
    EXPECT_TRUE(InputController::IsHasTouch(1));
    EXPECT_FALSE(InputController::IsHasTouch(2));
}

TEST_F(InputControllerTest, QueriesWithoutTouches) {
    Frame();
    EXPECT_EQ(InputController::GetTouchIndex(TouchPhase::Began), -1);
    EXPECT_TRUE(InputController::GetTouchIndexes(TouchPhase::Moved).empty());
    EXPECT_FALSE(On(TouchPhase::Moved));
    EXPECT_FALSE(InputController::IsTouchUI());
    Input::KeyDown("escape");
    Frame();
    EXPECT_FALSE(InputController::IsEscapeClicked());  // only the Android back key counts
}

TEST_F(InputControllerTest, BroadcastsEveryTouchInPhaseOrder) {
    GameObject::Create("InputController")->AddComponent<InputController>();
    Frame();  // no listener yet: nothing to do and nothing breaks
    std::vector<std::tuple<TouchPhase, int, Vector2>> heard;
    // The handler writes to a local by reference, so OnTouch must not be raised after this test
    // body ends.
    InputController::OnTouch.Add({this, "Heard"},
                                 [&](TouchPhase p, int id, Vector2 at) { heard.emplace_back(p, id, at); });
    Input::PointerDown(0, {10, 20});
    Frame();
    Input::PointerDown(1, {30, 40});
    Frame();
    using T = std::tuple<TouchPhase, int, Vector2>;
    // In the second frame the Began of finger 1 comes before the Stationary of finger 0, although
    // finger 0 went down first: the broadcast goes phase by phase, not touch by touch.
    EXPECT_EQ(heard, (std::vector<T>{{TouchPhase::Began, 0, {10, 20}},
                                     {TouchPhase::Began, 1, {30, 40}},
                                     {TouchPhase::Stationary, 0, {10, 20}}}));
}
