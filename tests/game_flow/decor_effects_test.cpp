// The living decorations: the garland's chasing bulbs, the pop-in and breathing scales,
// and the screenshot key.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game_flow/garland.h"
#include "game_flow/scale_at_start.h"
#include "game_flow/scale_at_start1.h"
#include "game_flow/scale_ping_pong.h"
#include "game_flow/screen_shot_maker.h"
#include "platform/input/input.h"
#include "platform/render/render_device.h"
#include "platform/services/application.h"
#include "platform/time/time.h"
#include "support/game_fixture.h"

using namespace smile;
using namespace engine;

namespace {

class DecorEffectsTest : public GameFixture {
protected:
    Garland* MakeGarland(int bulbs) {
        GameObject* g = GameObject::Create("garland");
        // The object stays hidden while the bulbs are added, so the code that runs on enabling
        // sees the full list. Each test shows the garland itself.
        g->SetActive(false);
        auto* garland = g->AddComponent<Garland>();
        for (int i = 0; i < bulbs; ++i) garland->lights.push_back(GameObject::Create(std::to_string(i), g)->transform());
        return garland;
    }
    // "10101": which bulbs are lit.
    static std::string Lit(const Garland& garland) {
        std::string lit;
        for (const auto& light : garland.lights) lit += light->gameObject()->activeSelf() ? '1' : '0';
        return lit;
    }
    // One axis is enough, because the scales under test are uniform.
    float ScaleOf(const Component& c) const { return c.transform()->localScale().x; }
    // Frames, with the input system stepped as an EventSystem would.
    void InputFrame() {
        // The input step comes before the frame, so a key counts as newly pressed for one frame
        // only and as held after that.
        Input::BeginFrame();
        Frame();
    }
};

}  // namespace

TEST_F(DecorEffectsTest, GarlandLightsAlternateHalvesEveryStepWithoutEnd) {
    Garland* garland = MakeGarland(5);
    // The bulbs are lit beforehand so that the dark row below proves that enabling the garland
    // switches them off.
    for (const auto& light : garland->lights) light->gameObject()->SetActive(true);
    garland->gameObject()->SetActive(true);
    EXPECT_EQ(Lit(*garland), "00000");
    Run(0.6f);  // from here on, look half-way between the swaps
    EXPECT_EQ(Lit(*garland), "00000");
    // Past the routine's round of ten steps, the chase goes on the same way.
    for (int step = 0; step < 13; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // The 0.6 s already run keeps every reading away from a swap. Step 0 lights bulbs 0, 2 and
        // 4, step 1 lights 1 and 3, and steps 10 to 12 fall after the first round, where a hitch
        // in restarting would shift the pattern.
        Run(Garland::kStep);
        EXPECT_EQ(Lit(*garland), step % 2 == 0 ? "10101" : "01010");
    }

    // The last step was 12, an even one, so the pattern frozen by hiding is 10101.
    garland->gameObject()->SetActive(false);
    Run(Garland::kStep * 2);
    EXPECT_EQ(Lit(*garland), "10101") << "nothing moves while hidden";
    garland->gameObject()->SetActive(true);
    EXPECT_EQ(Lit(*garland), "00000");
    Run(Garland::kStep + 0.6f);
    EXPECT_EQ(Lit(*garland), "10101") << "shown again, the chase starts from bulb 0";
    // A routine left over from before the hiding would swap the bulbs too and upset this
    // alternation.
    Run(Garland::kStep);
    EXPECT_EQ(Lit(*garland), "01010") << "and only one routine runs";
}

TEST_F(DecorEffectsTest, ScaleAtStartPopsFromSeventyToHundredTenPercentThenSettles) {
    struct Case {
        const char* name;
        float delay;
    };
    for (const Case c : {Case{"ScaleAtStart", 0.f}, Case{"ScaleAtStart1", 0.2f}}) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::Create(c.name);
        g->SetActive(false);
        // The size is set before the first showing, because the pop takes the scale it finds then
        // as its full size.
        g->transform()->SetLocalScale({2, 2, 2});
        ScaleAtStart* pop = c.delay > 0 ? g->AddComponent<ScaleAtStart1>() : g->AddComponent<ScaleAtStart>();
        g->SetActive(true);
        EXPECT_FLOAT_EQ(pop->initScale, 2.f);
        // With a full size of 2 the pop starts at 0.7 * 2 = 1.4, peaks at 1.1 * 2 = 2.2 and
        // settles at 2.
        EXPECT_FLOAT_EQ(ScaleOf(*pop), 1.4f);
        if (c.delay > 0) {
            // The delayed kind waits at its small size: at 0.15 s it is still 1.4, and the next
            // 0.05 s uses up the 0.2 s delay.
            Run(c.delay - 0.05f);
            EXPECT_FLOAT_EQ(ScaleOf(*pop), 1.4f);
            Run(0.05f);
        }
        Run(0.5f);
        // The peak comes about half a second after the delay. The tolerance is wide because a
        // frame need not land exactly on it.
        EXPECT_NEAR(ScaleOf(*pop), 2.2f, 0.02f);
        Run(0.45f);
        EXPECT_FLOAT_EQ(ScaleOf(*pop), 2.f);
        EXPECT_EQ(g->transform()->localScale(), (Vector3{2, 2, 2}));

        // Shown again in the middle of a pop: it starts over and still settles at its size.
        g->SetActive(false);
        g->SetActive(true);
        // 0.3 s after the delay the scale is still between the start and the peak. If the next
        // showing took that scale as the full size, it would neither start at 1.4 nor settle at 2.
        Run(c.delay + 0.3f);
        g->SetActive(false);
        g->SetActive(true);
        EXPECT_FLOAT_EQ(ScaleOf(*pop), 1.4f);
        Run(c.delay + 1.f);
        EXPECT_FLOAT_EQ(ScaleOf(*pop), 2.f);
    }
}

TEST_F(DecorEffectsTest, PingPongBreathesBetweenNinetyAndHundredPercentEveryPointEightSeconds) {
    auto breather = [](float x) {
        GameObject* g = GameObject::Create("breather");
        g->transform()->SetLocalScale({3, 3, 3});
        auto* breathe = g->AddComponent<ScalePingPong>();
        // The offset is set before the first frame, so the two breathers differ from the start.
        breathe->x = x;
        return breathe;
    };
    ScalePingPong* plain = breather(0);
    ScalePingPong* shifted = breather(0.2f);  // 0.2 s ahead
    struct Case {
        float time, plainScale, shiftedScale;
    };
    // The scale rises from 0.9 to 1.0 in 0.4 s and falls back in the next 0.4 s. At 2.0 s the
    // plain one is 2.0 - 2 * 0.8 = 0.4 s into its cycle, at 1.0; the shifted one is at 0.6 s, on
    // its way down at 0.95.
    for (const Case c : {Case{0.2f, 0.95f, 1.0f}, Case{0.4f, 1.0f, 0.95f}, Case{0.6f, 0.95f, 0.9f},
                         Case{0.8f, 0.9f, 0.95f}, Case{1.0f, 0.95f, 1.0f}, Case{1.2f, 1.0f, 0.95f},
                         Case{2.0f, 1.0f, 0.95f}}) {
        // Time runs on from case to case, so the times must rise. The small margin in the loop
        // keeps rounding from adding a frame.
        SCOPED_TRACE(testing::Message() << "at " << c.time << " s");
        while (Time::time() < c.time - 1e-4f) Frame();
        EXPECT_NEAR(ScaleOf(*plain), 3 * c.plainScale, 3e-3f);
        EXPECT_NEAR(ScaleOf(*shifted), 3 * c.shiftedScale, 3e-3f);
    }
}

TEST_F(DecorEffectsTest, KeySSavesNumberedScreenshotsInTheDataFolder) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "smile_screenshot_test";
    // Pictures left by an earlier run would upset the checks on which files exist.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The data folder is a setting shared by the whole process, so it is put back at the end for
    // the tests that follow.
    const std::string savedPath = Application::persistentDataPath;
    Application::persistentDataPath = dir.string();
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateHeadless(60, 40);
    ASSERT_TRUE(device);
    // A frame is drawn and presented first so that there is a picture to save.
    device->Clear(Color::white());
    device->Present();
    auto* maker = GameObject::Create("ScreenShotMaker")->AddComponent<ScreenShotMaker>();

    for (int shot = 1; shot <= 2; ++shot) {
        Input::KeyDown("s");
        InputFrame();
        InputFrame();  // held: still one screenshot
        Input::KeyUp("s");
        // The release gets a frame of its own, so the next round's key down is a new press.
        InputFrame();
    }
    // The counter matches the last number used: the names start at 1, so two presses give
    // Screenshot1 and Screenshot2.
    EXPECT_EQ(maker->i, 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "Screenshot1.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Screenshot2.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Screenshot3.png"));

    Application::persistentDataPath = savedPath;
    std::filesystem::remove_all(dir);
}
