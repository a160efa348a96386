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

class ControlPortTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        Input::Reset();
        // A 540×960 window; its drawable is `ratio` times larger on a high-DPI screen.
        const float ratio = GetParam();
        Screen::SetSize(static_cast<int>(540 * ratio), static_cast<int>(960 * ratio));
        port_.SetPixelRatio(ratio);
        {
            const World::BuildScope scope(world_);
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* button = GameObject::Create("nextButton", canvas);
            button->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {200, 100}, {200, -300});
            button->AddComponent<Image>();
            button->AddComponent<Button>()->onClick.Add({this, "click"}, [this] { ++clicks_; });
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        }
    }
    void TearDown() override { Screen::SetSize(540, 960); }

    json Send(const json& cmd) {
        replies_.clear();
        port_.Handle(cmd.dump());
        while (port_.busy()) {
            port_.BeforeFrame();
            world_.Step(1.f / 60);
            port_.AfterFrame();
        }
        EXPECT_EQ(replies_.size(), 1u) << cmd;
        return replies_.empty() ? json() : json::parse(replies_.back());
    }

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

    EXPECT_EQ(Send({{"cmd", "tap"}, {"path", "Canvas/nextButton"}})["frames"], 2);
    EXPECT_EQ(clicks_, 1);
    Send({{"cmd", "tap"}, {"x", 370}, {"y", 630}});
    EXPECT_EQ(clicks_, 2);
    Send({{"cmd", "tap"}, {"x", 370}, {"y", 330}});  // mirrored in y: misses
    EXPECT_EQ(clicks_, 2);
}

TEST_P(ControlPortTest, DragAndRawPointerEventsUseTheSamePoints) {
    // Press on the button, leave it and come back: still a click, once released.
    Send({{"cmd", "drag"}, {"from", "Canvas/nextButton"}, {"to", json::array({372, 632})}, {"seconds", 0.1}});
    EXPECT_EQ(clicks_, 1);
    Send({{"cmd", "down"}, {"x", 370}, {"y", 630}});
    Send({{"cmd", "step"}, {"seconds", 0.05}});
    Send({{"cmd", "up"}, {"x", 370}, {"y", 630}});
    Send({{"cmd", "step"}, {"seconds", 0.05}});
    EXPECT_EQ(clicks_, 2);
}

TEST_P(ControlPortTest, InactiveObjectsAreGotButNotDumpedOrTapped) {
    world_.Find("Canvas/nextButton")->SetActive(false);
    EXPECT_EQ(Send({{"cmd", "get"}, {"path", "Canvas/nextButton"}})["object"]["active"], false);
    EXPECT_EQ(Send({{"cmd", "dump"}, {"path", "Canvas"}})["objects"][0]["children"], json::array());
    const json tap = Send({{"cmd", "tap"}, {"path", "Canvas/nextButton"}});
    EXPECT_EQ(tap["ok"], false);
    EXPECT_NE(tap["error"].get<std::string>().find("inactive"), std::string::npos) << tap;
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, ControlPortTest, ::testing::Values(1.f, 2.f));

}  // namespace
