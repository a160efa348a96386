// Fitting the cameras to the screen and the background colour by level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "game_flow/camera_size.h"
#include "game_flow/camera_size_to_height.h"
#include "game_flow/fon_colors_script.h"
#include "platform/render/camera.h"
#include "support/game_fixture.h"

using namespace smile;
using namespace engine;

namespace {

class ScreenFittingTest : public GameFixture {
protected:
    // A main camera fitted to a 5 × 8 play area as the scene loads.
    CameraSize* FittedCamera() {
        const World::BuildScope scope(world);
        auto* fit = MainCamera()->gameObject()->AddComponent<CameraSize>();
        fit->GameWidth = 5;
        fit->GameHeight = 8;
        return fit;
    }
    Camera* MainCamera() {
        GameObject* g = GameObject::Create("Main Camera");
        g->tag = "MainCamera";
        return g->AddComponent<Camera>();
    }
};

// WCAG relative luminance, to judge how well dark lines read on a background.
float Luminance(Color c) {
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace

// Phones keep the designed width; a window wide enough to squeeze the 5 × 8 area below its
// height of 8 keeps that height (orthographic size 4) and shows more on the sides.
TEST_F(ScreenFittingTest, CameraSizeKeepsTheDesignedWidthButNeverCutsTheHeight) {
    struct Case {
        int w, h;
        float orthographicSize, screenHeight;
    };
    for (const Case c : {Case{500, 1000, 7.0711f, 10.f}, Case{540, 960, 6.6667f, 8.8889f}, Case{800, 800, 5.f, 5.f},
                         Case{1000, 640, 4.f, 3.2f}, Case{1280, 720, 4.f, 2.8125f}, Case{2000, 800, 4.f, 2.f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Screen::SetSize(c.w, c.h);
        CameraSize* fit = FittedCamera();
        Camera* camera = Camera::main();
        EXPECT_NEAR(camera->orthographicSize, c.orthographicSize, 1e-3f);
        EXPECT_NEAR(fit->ScreenHeight, c.screenHeight, 1e-3f);
        EXPECT_EQ(fit->ScreenWidth, 5.f);
        EXPECT_NEAR(fit->ScreenAspect, static_cast<float>(c.w) / c.h, 1e-5f);
        EXPECT_NEAR(fit->GameAspect, 0.625f, 1e-6f);
        EXPECT_GE(camera->orthographicSize, fit->GameHeight / 2 - 1e-5f) << "every row in view";
        GameObject::Destroy(camera->gameObject());
        Frame();
    }
}

TEST_F(ScreenFittingTest, CameraSizeRefitsWhenTheWindowChangesShape) {
    Screen::SetSize(500, 1000);
    FittedCamera();
    Camera* camera = Camera::main();
    Frame();
    EXPECT_NEAR(camera->orthographicSize, 7.0711f, 1e-3f);
    Screen::SetSize(800, 800);
    Frame();
    EXPECT_NEAR(camera->orthographicSize, 5.f, 1e-4f);
    Screen::SetSize(1280, 720);
    Frame();
    EXPECT_NEAR(camera->orthographicSize, 4.f, 1e-4f);
}

TEST_F(ScreenFittingTest, CameraSizeToHeightSizesItsCameraOnce) {
    Camera* camera = MainCamera();
    auto* fit = camera->gameObject()->AddComponent<CameraSizeToHeight>();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.5f);
    EXPECT_FALSE(fit->calculateSize);
    fit->spriteHeight = 1920;
    fit->CalculateSize();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.5f);

    fit->calculateSize = true;
    fit->sizeMultiplier = 2;
    fit->CalculateSize();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 19.2f);
}

TEST_F(ScreenFittingTest, BackgroundChangesEveryFiveLevelsAndCycles) {
    auto* fon = GameObject::Create("fon")->AddComponent<FonColorsScript>();
    fon->colors = {Color::FromBytes(255, 0, 0), Color::FromBytes(0, 255, 0), Color::FromBytes(0, 0, 255),
                   Color::FromBytes(9, 9, 9)};
    ASSERT_EQ(FonColorsScript::_instance.get(), fon);
    struct Case {
        int level, colour;
    };
    for (const Case c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{9, 1}, Case{10, 2}, Case{19, 3}, Case{20, 0},
                         Case{24, 0}, Case{25, 1}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        EXPECT_EQ(fon->GetColor(c.level), fon->colors[c.colour]);
    }
}

// The game's own backgrounds are soft pastels: dark lines and numbers read well on every
// one, and none is plain white, so the white slots still stand out.
TEST_F(ScreenFittingTest, OwnBackgroundsArePastelsThatKeepInkReadable) {
    const std::vector<Color> colors = FonColorsScript().colors;
    ASSERT_GE(colors.size(), 8u);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "colour " << i);
        EXPECT_GE(Contrast(colors[i], palette::ink), 7.f);
        EXPECT_GE(Contrast(colors[i], palette::blue), 3.f);
        EXPECT_LT(Luminance(colors[i]), 0.95f);
        EXPECT_NE(colors[i], colors[(i + 1) % colors.size()]);
    }
}
