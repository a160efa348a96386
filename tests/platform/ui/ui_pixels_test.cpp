/*
 * Renders a canvas into an off-screen device and judges the result by its pixel bytes. A test
 * places elements, clears and draws, then calls ReadPixels to fill the shared rgba buffer. The two
 * helpers turn canvas points into indices in that buffer, so they need that read first and points
 * that lie on the screen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/render/ui/text.h"
#include "platform/ui/ui_fixture.h"

using namespace engine;

namespace {

class UiPixelsTest : public UiFixture {
protected:
    // The device sets the screen to its size: 270×480, a quarter pixel per canvas unit.
    UiPixelsTest() : device(RenderDevice::CreateHeadless(270, 480)) {}

    // Pixels in a canvas rect that are not the black background.
    int LitPixels(Rect canvasRect) {
        int lit = 0;
        // Canvas y grows upwards and pixel rows grow downwards, so the rect's top edge, y +
        // height, gives the first row. For {-400, -500, 800, 200} the corners land at (35, 315)
        // and (235, 365), a block of 200×50 pixels.
        const Vector2 lo = Screen::ToTopLeft(canvas->CanvasToScreen({canvasRect.x, canvasRect.y + canvasRect.height}));
        const Vector2 hi = Screen::ToTopLeft(canvas->CanvasToScreen({canvasRect.x + canvasRect.width, canvasRect.y}));
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
                const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * device->width() + x) * 4)];
                if (p[0] + p[1] + p[2] > 60) ++lit;
            }
        return lit;
    }
    std::uint8_t* PixelAt(Vector2 canvasPoint) {
        const Vector2 p = Screen::ToTopLeft(canvas->CanvasToScreen(canvasPoint));
        return &rgba[static_cast<std::size_t>((static_cast<int>(p.y) * device->width() + static_cast<int>(p.x)) * 4)];
    }

    // Created after the base constructor has set 1080×1920, so the device's smaller size is the
    // one in force.
    std::unique_ptr<RenderDevice> device;
    std::vector<std::uint8_t> rgba;
};

}  // namespace

TEST_F(UiPixelsTest, ImageColourAndTextLandInTheirRects) {
    ASSERT_TRUE(device);
    Box("redFail", {-200, 400}, {200, 200})->GetComponent<Image>()->color = Color(1, 0, 0);
    GameObject* label = GameObject::Create("levelLabel", canvas->gameObject());
    label->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {800, 200}, {0, -400});
    auto* text = label->AddComponent<Text>();
    text->text = "LEVEL 12";
    text->fontSize = 120;

    device->Clear(Color::black());
    canvas->Draw(*device);
    ASSERT_TRUE(device->ReadPixels(rgba));

    const std::uint8_t* red = PixelAt({-200, 400});
    EXPECT_GT(red[0], 240);
    EXPECT_LT(red[1] + red[2], 20);
    EXPECT_EQ(PixelAt({-320, 400})[0], 0);  // just outside the image
    EXPECT_GT(LitPixels({-400, -500, 800, 200}), 200);
    // The strip covers y from -960 to -660, and the label's lower edge is at -500.
    EXPECT_EQ(LitPixels({-540, -960, 1080, 300}), 0);  // nothing spills below the label
}
