/*
 * Feeds raw pointer and key events into the static Input class and checks what a game would read
 * on the frames that follow. Events are queued first, and BeginFrame() then turns them into that
 * frame's touches, mouse state and keys, so the feeding must come before the call. Touch sequences
 * are compared as short strings that hold the touches and mouse button 0 together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"

using namespace engine;

namespace {

// Indexes the table by the enum's integer value, so the names must stay in the enumerators' order
// and cover each value passed in.
const char* PhaseName(TouchPhase p) {
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return names[static_cast<int>(p)];
}

// This frame's touches and mouse button 0 as "0:Began 1:Moved m:DHU" (down, held, up).
std::string FrameState() {
    std::string s;
    for (const Touch& t : Input::touches()) s += std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + " ";
    // Written even with no touches or buttons, so an idle frame reads "m:". A press frame reads
    // "DH", since down and held are both true on it.
    s += "m:";
    if (Input::GetMouseButtonDown(0)) s += "D";
    if (Input::GetMouseButton(0)) s += "H";
    if (Input::GetMouseButtonUp(0)) s += "U";
    return s;
}

struct Frame {
    // Empty for a frame without new events.
    std::function<void()> feed;  // raw events queued before the frame
    std::string expect;
};

class InputTest : public ::testing::Test {
protected:
    // Input keeps static state, so it is reset on both sides of a test to stop held fingers or
    // keys from leaking into another one.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

}  // namespace

TEST_F(InputTest, TouchPhasesOverFrames) {
    const Vector2 a{100, 100}, b{300, 100};
    struct Sequence {
        const char* name;
        std::vector<Frame> frames;
    };
    // A press and release queued together are spread over two frames, and a further press by the
    // same finger waits for a third, so no phase is skipped. Moves do not wait: one queued with
    // its press is absorbed into Began, and one queued with its release into Ended. When finger 3
    // lifts, finger 7 stays a touch but does not take over the mouse.
    const Sequence sequences[] = {
        {"tap in one frame is seen down then up",
         {{[&] { Input::PointerDown(0, a); Input::PointerUp(0, a); }, "0:Began m:DH"},
          {{}, "0:Ended m:U"},
          {{}, "m:"}}},
        {"drag",
         {{[&] { Input::PointerDown(0, a); Input::PointerMove(0, b); }, "0:Began m:DH"},
          {[&] { Input::PointerMove(0, a); }, "0:Moved m:H"},
          {{}, "0:Stationary m:H"},
          {[&] { Input::PointerMove(0, b); Input::PointerUp(0, b); }, "0:Ended m:U"}}},
        {"a second tap queued behind the first waits its turn",
         {{[&] { Input::PointerDown(0, a); Input::PointerUp(0, a); Input::PointerDown(0, b); }, "0:Began m:DH"},
          {{}, "0:Ended m:U"},
          {{}, "0:Began m:DH"}}},
        {"the first finger drives the mouse",
         {{[&] { Input::PointerDown(3, a); Input::PointerDown(7, b); }, "3:Began 7:Began m:DH"},
          {[&] { Input::PointerUp(3, a); }, "3:Ended 7:Stationary m:U"},
          {{}, "7:Stationary m:"}}},
        {"canceled",
         {{[&] { Input::PointerDown(0, a); }, "0:Began m:DH"},
          {[&] { Input::PointerCancel(0); }, "0:Canceled m:U"},
          {{}, "m:"}}},
        {"hover moves only the mouse", {{[&] { Input::PointerMove(0, b); }, "m:"}}},
    };
    for (const Sequence& seq : sequences) {
        // Some sequences end with a finger still down, which would show up in the next one.
        Input::Reset();
        for (std::size_t i = 0; i < seq.frames.size(); ++i) {
            if (seq.frames[i].feed) seq.frames[i].feed();
            Input::BeginFrame();
            EXPECT_EQ(FrameState(), seq.frames[i].expect) << seq.name << ", frame " << i;
        }
    }
}

TEST_F(InputTest, PositionsAndDeltas) {
    Input::PointerMove(0, {5, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), (Vector2{5, 5}));
    Input::PointerDown(0, {10, 10});
    Input::BeginFrame();
    Input::PointerMove(0, {20, 10});
    Input::PointerMove(0, {30, 15});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{30, 15}));
    // Both moves fall into one frame, so the delta spans them: (30, 15) minus the previous frame's
    // (10, 10) gives (20, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 5}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{30, 15}));
    Input::BeginFrame();
    // A frame without events keeps the touch but zeroes its delta.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range reads as a default touch
}

TEST_F(InputTest, KeyPressIsSeenForOneFrame) {
    Input::KeyDown("Escape");
    Input::KeyUp("Escape");
    Input::BeginFrame();
    // Although the key went up before the frame began, the press still reads as down and held for
    // that one frame. Lookups ignore letter case.
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKey("ESCAPE"));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown("escape"));
    EXPECT_FALSE(Input::GetKey("escape"));
    Input::KeyDown("s");
    Input::BeginFrame();
    Input::KeyDown("s");  // auto-repeat while held is not a new press
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown("s"));
    // The repeated KeyDown suppresses just the "down" edge, and the key goes on reading as held.
    EXPECT_TRUE(Input::GetKey("s"));
}
