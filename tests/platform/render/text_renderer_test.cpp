// World-space text: drawn in its colour around its object's screen point, as high as its
// character size, and made once per rounded size so a scale tween reuses a few textures.
#include "platform/render/text_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "render_fixture.h"

namespace engine::test {

class TextRendererTest : public RenderFixture {};

TEST_F(TextRendererTest, LettersInTheirColourAroundTheObjectAndAsHighAsAsked) {
    GameObject* go = GameObject::Create("label");
    go->transform()->SetLocalPosition({-2.5f, -2.5f, 0});  // → pixel (50, 150)
    auto* label = go->AddComponent<TextRenderer>();
    label->text = "+25";
    label->characterSize = 1.5f;  // 30 pixels
    label->color = Color(1, 0.8f, 0, 1);
    Render();
    int top = kSize, bottom = -1, left = kSize, right = -1;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Rgba p = At(x, y);
            if (p.r < 128 || p.b > 90) continue;  // the gold letters only
            top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
        }
    ASSERT_GE(bottom, 0) << "no letters drawn";
    EXPECT_NEAR((left + right) / 2.0, 50, 4);
    EXPECT_NEAR((top + bottom) / 2.0, 150, 5);
    EXPECT_GT(bottom - top, 12);
    EXPECT_LT(bottom - top, 34);
    EXPECT_GT(right - left, bottom - top) << "three characters side by side";
    label->SetEnabled(false);
    Render();
    EXPECT_TRUE(IsBackground(50, 150));
}

TEST(TextRendererSizes, RoundedToEvenPixelsWithAFloor) {
    const std::pair<float, float> sizes[] = {{1, 6}, {6.9f, 6}, {7.1f, 8}, {20.4f, 20}, {21.2f, 22}, {55, 56}};
    for (const auto& [pixels, made] : sizes) EXPECT_EQ(TextRenderer::TexturePixels(pixels), made) << pixels;
}

}  // namespace engine::test
