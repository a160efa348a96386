/*
 * Draws small scenes of sprites and lines into a headless frame and judges the result by the
 * colour of chosen pixels. A test puts objects into the fixture's world, sets the fields of their
 * renderers, calls Render and then reads the frame, so a later change to a renderer or camera
 * shows only after another Render. With the main camera, a world point (x, y) falls on pixel (100
 * + 20x, 100 - 20y), and the expected pixels are worked out from this. The frame is black where
 * nothing is drawn, so background means opaque black.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "render_fixture.h"

using namespace engine;
using engine::test::RenderFixture;
using engine::test::Rgba;

namespace {

class RenderSystemTest : public RenderFixture {
protected:
    // The square is 2 units wide, 40 pixels on screen: left at the origin it covers pixels 80 to
    // 120 both ways, so the frame's centre shows it.
    SpriteRenderer* Square(const char* name, Color color, Vector3 at = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Shape(ShapeKind::Rect, {2, 2});
        r->color = color;
        return r;
    }
};

// Measures the gap between the strongest and the weakest channel, so black, white and greys fail
// at any brightness, while (200, 40, 30) passes with a gap of 170.
bool Colourful(Rgba p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60;
}

}  // namespace

TEST_F(RenderSystemTest, EmojiDrawsInColourWhereItsObjectIs) {
    GameObject* go = GameObject::Create("apple");
    go->transform()->SetLocalPosition({2.5f, 2.5f, 0});  // → pixel (150, 50)
    go->AddComponent<SpriteRenderer>()->sprite = Sprite::Emoji("🍎", 2);
    Render();
    int colourful = 0, outside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The comparison is strict, so the box runs from 131 to 169 across; a mark at 130, on
            // the very edge of the 40-pixel sprite, already counts as outside.
            const bool inBox = std::abs(x - 150) < 20 && std::abs(y - 50) < 20;
            if (inBox) colourful += Colourful(At(x, y));
            else outside += !IsBackground(x, y);
        }
    // A third of the 40 by 40 box, 533 pixels, leaves room for the clear corners around the
    // picture and for its grey or dark parts.
    EXPECT_GT(colourful, 40 * 40 / 3);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderSystemTest, LineCoversItsSegmentWithItsEndColours) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, -3, 0}, {3, 3, 0}});  // pixels (40, 160) → (160, 40)
    line->startWidth = line->endWidth = 0.5f;          // 10 pixels
    line->startColor = Color::red();
    line->endColor = Color(0, 0, 1, 1);
    Render();
    // `along` is about (0.71, -0.71) and `across` about (-0.71, -0.71), at right angles to it.
    // Nine pixels across is clear of the line, which reaches 5 pixels to each side.
    const Vector2 a{40, 160}, b{160, 40}, along = (b - a).normalized(), across{along.y, -along.x};
    auto pixel = [&](Vector2 p) { return At(static_cast<int>(p.x), static_cast<int>(p.y)); };
    // Adding 0.1f ten times may land slightly above 1; the bound of 1.001 keeps the far end among
    // the points tested.
    for (float t = 0; t <= 1.001f; t += 0.1f) {
        const Vector2 p = a + (b - a) * t;
        EXPECT_FALSE(IsBackground(static_cast<int>(p.x), static_cast<int>(p.y))) << "on the line at t=" << t;
        EXPECT_TRUE(IsBackground(static_cast<int>((p + across * 9).x), static_cast<int>((p + across * 9).y)))
            << "beside the line at t=" << t;
        EXPECT_TRUE(IsBackground(static_cast<int>((p - across * 9).x), static_cast<int>((p - across * 9).y)))
            << "beside the line at t=" << t;
    }
    // Nine pixels past the end must be empty, which leaves room for a cap of half the line's width
    // but not for a line that runs on.
    EXPECT_TRUE(IsBackground(static_cast<int>((b + along * 9).x), static_cast<int>((b + along * 9).y)));
    // Taken two pixels inside each end, to stay off the edge. The line is about 170 pixels long,
    // so the other end's colour makes up only about 1 percent there.
    const Rgba start = pixel(a + along * 2), end = pixel(b - along * 2);
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.b, 40);
    EXPECT_GT(end.b, 200);
    EXPECT_LT(end.r, 40);
}

TEST_F(RenderSystemTest, MaterialColourShowsUntilTheLineIsGivenItsOwn) {
    LineRenderer::DefineMaterial("testBlue", {Color(0, 0, 1, 1), LinePattern::Solid});
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
    line->startWidth = line->endWidth = 0.5f;
    // The line's own colours are left alone up to here, so the blue in the first frame can come
    // only from the material.
    line->materialName = "testBlue";
    Render();
    EXPECT_GT(At(100, 100).b, 200);
    EXPECT_LT(At(100, 100).r, 40);
    line->SetColor(Color::red());  // a wrong line turns red whatever its material
    Render();
    EXPECT_GT(At(100, 100).r, 200);
    EXPECT_LT(At(100, 100).b, 40);
}

TEST_F(RenderSystemTest, LocalLinePointsFollowTheirObject) {
    GameObject* go = GameObject::Create("line");
    go->transform()->SetLocalPosition({2, 1, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}});  // world (1, 1) → (3, 1): pixels 120..160 at y 80
    line->startWidth = line->endWidth = 0.25f;
    Render();
    EXPECT_FALSE(IsBackground(140, 80));
    // The frame's centre is where the line would lie if its local points were taken for world
    // points.
    EXPECT_TRUE(IsBackground(100, 100));
    // Ten pixels left of where the line starts, at the line's own height.
    EXPECT_TRUE(IsBackground(110, 80));
    EXPECT_EQ(line->worldPositions(), (std::vector<Vector3>{{1, 1, 0}, {3, 1, 0}}));
}

TEST_F(RenderSystemTest, TranslucentLineBlendsOverWhatIsBelow) {
    // Made before the line, with the same layer and order, so the line is drawn over it.
    Square("below", Color::green());
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-4, 0, 0}, {4, 0, 0}});
    line->SetColor(Color(1, 0, 0, 0.5f));
    line->startWidth = line->endWidth = 0.5f;
    Render();
    // The line runs from pixel 20 to 180 and the square from 80 to 120. Half of 255 gives red 128
    // at both places, and at 100 the other half lets 127 of the green through.
    for (int x : {30, 100}) {  // over the background, over the square
        const Rgba p = At(x, 100);
        EXPECT_NEAR(p.r, 128, 3) << x;
        // Writing the line's colour over the frame would leave an alpha near 128.
        EXPECT_GT(p.a, 250) << x << ": blended, not written over";
    }
    EXPECT_NEAR(At(100, 100).g, 127, 3);
}

TEST_F(RenderSystemTest, LayerThenOrderThenHierarchyDecideWhatIsOnTop) {
    struct Case {
        const char *firstLayer, *secondLayer;
        int firstOrder, secondOrder;
        bool firstOnTop;
    };
    const Case cases[] = {
        {"Default", "Default", 0, 0, false},    // later in the hierarchy
        {"Default", "Default", 1, 0, true},     // higher order
        {"Effects", "Background", -5, 10, true}, // layer beats order
        {"Field", "NoSuchLayer", 0, 0, true},   // unknown sorts as Default, below Field
    };
    for (const Case& c : cases) {
        // Both squares cover the same pixels and the second is made later, so the first shows at
        // the centre only when its layer or order lifts it.
        SpriteRenderer* first = Square("first", Color::red());
        SpriteRenderer* second = Square("second", Color::green());
        first->sortingLayerName = c.firstLayer;
        first->sortingOrder = c.firstOrder;
        second->sortingLayerName = c.secondLayer;
        second->sortingOrder = c.secondOrder;
        Render();
        const Rgba centre = At(100, 100);
        // Red and green are both checked, so a mix of the two or an empty centre fails as well.
        EXPECT_EQ(centre.r > 200, c.firstOnTop) << c.firstLayer << " " << c.firstOrder << " vs " << c.secondLayer;
        EXPECT_EQ(centre.g > 200, !c.firstOnTop) << c.firstLayer << " " << c.firstOrder << " vs " << c.secondLayer;
        GameObject::Destroy(first->gameObject());
        GameObject::Destroy(second->gameObject());
        // The step finishes the destruction, so the squares of one case are gone before the next
        // is drawn.
        world.Step(0);
    }
}

TEST_F(RenderSystemTest, InactiveDisabledAndOffScreenRenderersAreSkipped) {
    Square("inactive", Color::red())->gameObject()->SetActive(false);
    Square("disabled", Color::red())->SetEnabled(false);
    // At x = 40 it would fall on pixel 900 of a frame 200 wide.
    Square("far away", Color::red(), {40, 0, 0});
    Render();
    EXPECT_TRUE(IsBackground(100, 100));
}

// A camera drawn over the main one (a board opened over the game) hides the game's frame by
// clearing, whole screen or its own viewport, and only if asked.
TEST_F(RenderSystemTest, ALaterCameraClearsItsViewOnlyWithSolidColor) {
    Square("game", Color::red(), {-4, 0, 0});  // pixels 0 to 40 across
    GameObject* go = GameObject::Create("board camera");
    // With size 5 this camera sees x from 95 to 105, so whatever it changes in the frame comes
    // from its clearing.
    go->transform()->SetLocalPosition({100, 0, -10});  // sees none of the game
    auto* board = go->AddComponent<Camera>();
    board->orthographicSize = 5;
    // Puts it after the main camera, whose frame is then there to be kept or cleared.
    board->depth = 1;
    // A background colour alone clears nothing; it takes effect once the clear flags ask for it
    // below.
    board->backgroundColor = Color(0, 1, 0, 1);
    Render();
    EXPECT_EQ(At(10, 100), (Rgba{255, 0, 0, 255})) << "nothing cleared: the game shows";

    board->clearFlags = CameraClearFlags::SolidColor;
    Render();
    EXPECT_EQ(At(10, 100), (Rgba{0, 255, 0, 255}));

    // The right half of the frame, pixels 100 to 199: x = 10 lies outside it and x = 150 inside.
    board->viewport = {0.5f, 0, 0.5f, 1};
    Render();
    EXPECT_EQ(At(10, 100), (Rgba{255, 0, 0, 255})) << "outside its viewport the game stays";
    EXPECT_EQ(At(150, 100), (Rgba{0, 255, 0, 255}));
}

TEST_F(RenderSystemTest, ScreenshotIsAPngOfTheFrame) {
    Square("square", Color::red());
    Render();
    const std::string path = (std::filesystem::temp_directory_path() / "smile_render_test.png").string();
    ASSERT_TRUE(device->SaveScreenshot(path));
    char magic[8] = {};
    // The stream is a temporary, closed at the end of this statement and so before the file is
    // removed. If fewer than 8 bytes can be read, the zeros left in `magic` make the comparison
    // fail.
    std::ifstream(path, std::ios::binary).read(magic, 8);
    EXPECT_EQ(std::string(magic, 8), "\x89PNG\r\n\x1a\n");
    // Decoding the file shows that more than its signature is right, and gives the size to compare
    // with the frame.
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, kSize);
    EXPECT_EQ(image->h, kSize);
    SDL_FreeSurface(image);
    std::filesystem::remove(path);
    // A path that can't be written must be reported by the return value.
    EXPECT_FALSE(device->SaveScreenshot("/no/such/dir/shot.png"));
}
