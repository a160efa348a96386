// The port's coordinates: dump's screen points are window pixels (top-left), and a tap at
// that point or by path lands on the object, on plain and high-DPI screens alike.
#include "app/control_port.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/time/wall_clock.h"

using namespace engine;
using nlohmann::json;

namespace {

// Sends JSON command lines to a ControlPort set over a small world of one canvas, one button and
// one event system, and checks the replies and the clicks that reach the button. Each test runs
// once per pixel ratio, while the points in the commands stay in window pixels. Send turns an
// object into text, and SendLine hands that text to the port and steps the world until the port is
// no longer busy, so a command has run its course before its reply is parsed. The button's
// callback and the reply callback write into the fixture, where the tests read them.
class ControlPortTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        Input::Reset();
        // A 540×960 window; its drawable is `ratio` times larger on a high-DPI screen.
        const float ratio = GetParam();
        // At ratio 2 the screen is 1080×1920 while commands still speak of 540×960. The port has
        // to be told the same ratio, or its points and the screen's would disagree.
        Screen::SetSize(static_cast<int>(540 * ratio), static_cast<int>(960 * ratio));
        port_.SetPixelRatio(ratio);
        {
            // GameObject::Create takes no world, so this scope is what ties the objects made below
            // to world_.
            const World::BuildScope scope(world_);
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* button = GameObject::Create("nextButton", canvas);
            // In window pixels the button is 100 by 50 around (370, 630), so it covers x from 320
            // to 420 and y from 605 to 655.
            button->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {200, 100}, {200, -300});
            button->AddComponent<Image>();
            button->AddComponent<Button>()->onClick.Add({this, "click"}, [this] { ++clicks_; });
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        }
    }
    // The screen size is static and would carry over to the next test in this process.
    void TearDown() override { Screen::SetSize(540, 960); }

    json Send(const json& cmd) { return SendLine(cmd.dump()); }
    // Clears the earlier replies, so the count below belongs to this line alone. A command that
    // needs frames keeps the port busy, and each turn gives it a call before and after one world
    // step of 1/60 s.
    json SendLine(const std::string& line) {
        replies_.clear();
        port_.Handle(line);
        while (port_.busy()) {
            port_.BeforeFrame();
            world_.Step(1.f / 60);
            port_.AfterFrame();
        }
        EXPECT_EQ(replies_.size(), 1u) << line;
        // EXPECT does not stop the function, so an empty list has to be caught here before back()
        // is called on it.
        return replies_.empty() ? json() : json::parse(replies_.back());
    }

    // port_ is built from world_ and clock_, and its first callback fills replies_. Members are
    // built in the order they are declared, so these three have to stay above port_.
    World world_;
    ManualClock clock_;
    std::vector<std::string> replies_;
    smile::ControlPort port_{world_, clock_,
                      {[this](const std::string& line) { replies_.push_back(line); },
                       [](const std::string&) { return true; }, [] {}}};
    int clicks_ = 0;
};

TEST_P(ControlPortTest, TapsLandWhereTheDumpSaysTheObjectIs) {
    const json got = Send({{"cmd", "get"}, {"path", "Canvas/nextButton"}});
    // Canvas units are half a window pixel here (1080 wide over 540): (200, -300) from the
    // centre is (270 + 100, 480 + 150) from the top-left.
    EXPECT_EQ(got["object"]["screen"], json::array({370.0, 630.0})) << got;
    EXPECT_EQ(got["object"]["interactable"], true);

    // The frame count pins the length of a tap: SendLine keeps stepping until both frames have
    // run.
    EXPECT_EQ(Send({{"cmd", "tap"}, {"path", "Canvas/nextButton"}})["frames"], 2);
    EXPECT_EQ(clicks_, 1);
    // The same point as numbers instead of a path. At ratio 2 it is (740, 1260) on the larger
    // screen, so a tap that skipped the conversion would miss.
    Send({{"cmd", "tap"}, {"x", 370}, {"y", 630}});
    EXPECT_EQ(clicks_, 2);
    // 330 is 960 - 630, the place the button would have if y were counted from the bottom.
    Send({{"cmd", "tap"}, {"x", 370}, {"y", 330}});  // mirrored in y: misses
    EXPECT_EQ(clicks_, 2);
}

TEST_P(ControlPortTest, DragAndRawPointerEventsUseTheSamePoints) {
    // Press on the button, leave it and come back: still a click, once released.
    Send({{"cmd", "drag"}, {"from", "Canvas/nextButton"}, {"to", json::array({372, 632})}, {"seconds", 0.1}});
    // The drag ends two pixels right of and below the button's centre, well inside it, so the
    // press and the release meet the same object.
    EXPECT_EQ(clicks_, 1);
    Send({{"cmd", "down"}, {"x", 370}, {"y", 630}});
    // Down and up are separate commands, so frames have to run between them for the press to be
    // seen before the release. The step after up does the same for the release.
    Send({{"cmd", "step"}, {"seconds", 0.05}});
    Send({{"cmd", "up"}, {"x", 370}, {"y", 630}});
    Send({{"cmd", "step"}, {"seconds", 0.05}});
    EXPECT_EQ(clicks_, 2);
}

TEST_P(ControlPortTest, InactiveObjectsAreGotButNotDumpedOrTapped) {
    world_.Find("Canvas/nextButton")->SetActive(false);
    EXPECT_EQ(Send({{"cmd", "get"}, {"path", "Canvas/nextButton"}})["object"]["active"], false);
    // The button is the canvas's only child, so leaving it out gives an empty array, not a missing
    // field.
    EXPECT_EQ(Send({{"cmd", "dump"}, {"path", "Canvas"}})["objects"][0]["children"], json::array());
    const json tap = Send({{"cmd", "tap"}, {"path", "Canvas/nextButton"}});
    EXPECT_EQ(tap["ok"], false);
    EXPECT_NE(tap["error"].get<std::string>().find("inactive"), std::string::npos) << tap;
}

// Lines a tool should not send: each gets one error reply, nothing runs, and the port goes on.
TEST_P(ControlPortTest, AbsurdLinesGetOneErrorAndChangeNothing) {
    // The lines are raw text because Send could not make them all: dump() throws on a string that
    // is not valid UTF-8, as in the first case.
    const struct {
        std::string line;
        const char* error;  // a part of the error
    } cases[] = {
        {"{\"cmd\":\"get\",\"path\":\"Canvas/\xff\xfe\"}", "not a JSON object"},
        {R"({"cmd":"step","seconds":30000000})", "step needs \"seconds\" from 0 to 3600"},
        {R"({"cmd":"step","seconds":-1})", "step needs \"seconds\" from 0 to 3600"},
        {R"({"cmd":"drag","from":[0,0],"to":[9,9],"seconds":2e7})", "drag needs \"seconds\" from 0 to 3600"},
        {R"({"cmd":"drag","from":[0,0],"to":[9,9],"seconds":"slow"})", "drag needs \"seconds\""},
        {R"({"cmd":"clock","advance":1e300})", "years 1 to 9999"},
        {R"({"cmd":"clock","set":"2026-12-22T10:00:00+99999999:00"})", "clock set wants"},
        {R"({"cmd":"clock","set":"2000000000-01-01T00:00:00Z"})", "clock set wants"},
        {R"({"cmd":"network","on":"off"})", "network needs \"on\""},
    };
    // Three of the lines address the clock, and a refused one must not move it even in part.
    const std::int64_t before = clock_.UtcMillis();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const json reply = SendLine(c.line);
        EXPECT_EQ(reply["ok"], false);
        // value() gives an empty string when there is no error field, so such a reply fails the
        // check instead of throwing.
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos) << reply;
    }
    EXPECT_EQ(clock_.UtcMillis(), before);
    // 0.05 s at 60 frames a second is 3 frames: the port still runs commands after the refused
    // lines.
    EXPECT_EQ(Send({{"cmd", "step"}, {"seconds", 0.05}})["frames"], 3);
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, ControlPortTest, ::testing::Values(1.f, 2.f));

}  // namespace
