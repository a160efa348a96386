/*
 * Draws real widgets into a device that records calls instead of rendering, then checks the
 * recorded geometry, texture coordinates and colours. A test sets up widgets under the fixture's
 * canvas, lets DrawAll run one pass, and converts the recorded pixels back to canvas units for
 * comparison. The device also invents the texture sizes, by simple arithmetic, so that the
 * expected text and picture sizes can be worked out by hand. The tests cover fills, aspect ratio,
 * group alpha and text layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/text.h"
#include "platform/ui/ui_fixture.h"

using namespace engine;

namespace {

// Records what the widgets ask for. Sprites are 100×50 pictures; a text is half its pixel
// size wide per byte and its pixel size high, on one line unless wrapping makes it narrower.
class RecordingDevice : public RenderDevice {
public:
    // Geometry calls leave tint and style at their defaults and carry colour in the vertices. Quad
    // calls are recorded as text, with the tint and the style of the last text texture.
    struct Draw {
        std::vector<Vertex> vertices;  // quads as four corners TL, TR, BR, BL
        Color tint;
        TextStyle style;
        bool text = false;
    };
    std::vector<Draw> draws;

    SDL_Renderer* sdl() const override { return nullptr; }
    SDL_Window* window() const override { return nullptr; }
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    void Resize(int, int) override {}
    const Texture* SpriteTexture(const Sprite&) override { return &sprite_; }
    const Texture* TextTexture(const std::string& utf8, const TextStyle& style) override {
        auto t = std::make_unique<Texture>();
        const int oneLine = static_cast<int>(utf8.size() * style.pixelSize / 2);
        // Rounds up to whole lines. Eight bytes at 60 pixels are 240 wide; with a wrap width of
        // 200 that gives (240 + 199) / 200 = 2 lines, so the texture is 200 wide and 120 high.
        const int lines = style.wrapWidth > 0 ? (oneLine + style.wrapWidth - 1) / style.wrapWidth : 1;
        t->width = style.wrapWidth > 0 ? std::min(oneLine, style.wrapWidth) : oneLine;
        t->height = static_cast<int>(style.pixelSize) * lines;
        texts_.push_back(std::move(t));
        // DrawQuad is not given a style, so it takes this one. That pairs them correctly only
        // while a text's texture is requested before its quads are drawn and no other text comes
        // between.
        lastStyle_ = style;
        return texts_.back().get();
    }
    bool HasEmoji(const std::string&) override { return true; }
    void Clear(Color) override {}
    void DrawGeometry(const Texture*, const std::vector<Vertex>& v, const std::vector<int>&) override {
        draws.push_back({v, {}, {}, false});
    }
    void DrawQuad(const Texture*, const Vector2 c[4], Rect uv, Color tint) override {
        Draw d{{}, tint, lastStyle_, true};
        const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                                {uv.x, uv.y + uv.height}};
        for (int i = 0; i < 4; ++i) d.vertices.push_back({c[i], tint, uvs[i]});
        draws.push_back(d);
    }
    void SetClip(const Rect*) override {}
    void Present() override {}
    bool SaveScreenshot(const std::string&) override { return false; }

private:
    Texture sprite_{nullptr, 100, 50};
    // Held by pointer so that textures already handed out stay where they are when the vector
    // grows.
    std::vector<std::unique_ptr<Texture>> texts_;
    TextStyle lastStyle_;
};

// Bounds of a draw in canvas units (the screen is 1080×1920 at one pixel per unit).
Rect Bounds(const RecordingDevice::Draw& d) {
    // Starts inside out, so the first vertex sets all four limits. With no vertices the size would
    // come out negative.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vertex& v : d.vertices) {
        // Pixels count down from the upper left corner and canvas units up from the centre, so
        // pixel (540, 960) becomes (0, 0) and y changes sign.
        const Vector2 p{v.position.x - 540, 960 - v.position.y};
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Unlike Bounds, this leaves the vertical axis alone: v = 0 is the top of the picture.
Rect UvBounds(const RecordingDevice::Draw& d) {
    float u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
    for (const Vertex& v : d.vertices)
        u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x), v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
    return {u0, v0, u1 - u0, v1 - v0};
}

void ExpectRect(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

class UiDrawingTest : public UiFixture {
protected:
    // Clears the earlier pass first and returns a copy, so a test can keep one result while it
    // draws again.
    std::vector<RecordingDevice::Draw> DrawAll() {
        device.draws.clear();
        canvas->Draw(device);
        return device.draws;
    }
    RecordingDevice device;
};

}  // namespace

TEST_F(UiDrawingTest, FilledImagesShowTheirShare) {
    auto* image = Box("timer", {0, 0}, {200, 200})->GetComponent<Image>();
    image->sprite = Sprite::Shape(ShapeKind::Circle);
    image->filled = true;
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        Rect bounds, uv;  // canvas units; uv top-down
    };
    // In these rows horizontal origin 1 fills from the right, so a quarter of 200 units starts at
    // 100 - 50 = 50. The radial quarter covers the upper right quadrant, which in texture terms is
    // the right half of u and the upper half of v. The last row passes 7 and must look like a full
    // image.
    const Case cases[] = {
        {"left quarter", FillMethod::Horizontal, 0, 0.25f, {-100, -100, 50, 200}, {0, 0, 0.25f, 1}},
        {"right quarter", FillMethod::Horizontal, 1, 0.25f, {50, -100, 50, 200}, {0.75f, 0, 0.25f, 1}},
        {"top half", FillMethod::Vertical, 1, 0.5f, {-100, 0, 200, 100}, {0, 0, 1, 0.5f}},
        {"clockwise from the top", FillMethod::Radial360, 2, 0.25f, {0, 0, 100, 100}, {0.5f, 0, 0.5f, 0.5f}},
        {"clamped above one", FillMethod::Radial360, 0, 7, {-100, -100, 200, 200}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        const auto draws = DrawAll();
        ASSERT_EQ(draws.size(), 1u) << c.name;
        ExpectRect(Bounds(draws[0]), c.bounds, c.name);
        ExpectRect(UvBounds(draws[0]), c.uv, c.name);
    }
    // Clamps to zero, and an empty fill must issue no draw at all rather than an empty shape.
    image->SetFillAmount(-1);
    EXPECT_EQ(image->fillAmount(), 0);
    EXPECT_TRUE(DrawAll().empty());
}

TEST_F(UiDrawingTest, PreserveAspectFitsThePictureInside) {
    auto* image = Box("icon", {0, 0}, {200, 200})->GetComponent<Image>();
    image->sprite = Sprite::Emoji("🙂");
    image->preserveAspect = true;
    // The scale is the smaller of 200 / 100 and 200 / 50, so the picture becomes 200x100 and is
    // centred in the height.
    ExpectRect(Bounds(DrawAll().at(0)), {-100, -50, 200, 100}, "100x50 picture in a square");
}

TEST_F(UiDrawingTest, CanvasGroupsFadeAndHideSubtrees) {
    GameObject* panel = Box("ratingPanel", {0, 0});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    auto* star = Box("star", {0, 0}, {50, 50}, panel)->GetComponent<Image>();
    star->color = Color(1, 1, 0, 0.8f);
    Box("hidden", {0, 0}, {50, 50}, panel)->SetActive(false);
    const auto draws = DrawAll();
    ASSERT_EQ(draws.size(), 2u);  // panel and star, not the inactive one
    // The star's own 0.8 times the group's 0.5.
    EXPECT_NEAR(draws[1].vertices[0].color.a, 0.4f, 1e-6);
    // A fully faded group skips its subtree instead of drawing it transparent.
    group->alpha = 0;
    EXPECT_TRUE(DrawAll().empty());
}

TEST_F(UiDrawingTest, TextIsSizedAlignedAndOutlined) {
    Screen::SetSize(540, 960);  // half scale: canvas units stay, pixels halve
    GameObject* g = GameObject::Create("levelLabel", canvas->gameObject());
    g->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {400, 200}, {0, 0});
    auto* text = g->AddComponent<Text>();
    text->text = "LEVEL 12";  // 8 bytes
    text->fontSize = 50;
    text->alignment = TextAnchor::UpperLeft;
    auto canvasBounds = [](const RecordingDevice::Draw& d) {
        const Rect r = Bounds(d);  // in half-scale pixels around (540, 960)
        // Bounds assumes the full-size screen, so the half-size centre at pixel (270, 480) comes
        // out as (-270, 480). The shift brings it to zero, and doubling turns pixels into canvas
        // units.
        return Rect{(r.x + 270) * 2, (r.y - 480) * 2, r.width * 2, r.height * 2};
    };
    auto draws = DrawAll();
    ASSERT_EQ(draws.size(), 1u);
    // Font size and wrap width reach the device in pixels: 50 and 400 units become 25 and 200. The
    // text is then 8 * 25 / 2 = 100 pixels wide, or 200 units, and its box reaches from 100 - 50 =
    // 50 up to the upper edge.
    EXPECT_EQ(draws[0].style.pixelSize, 25);
    EXPECT_EQ(draws[0].style.wrapWidth, 200);
    EXPECT_EQ(draws[0].style.align, 0);
    ExpectRect(canvasBounds(draws[0]), {-200, 50, 200, 50}, "upper left");

    text->alignment = TextAnchor::LowerRight;
    ExpectRect(canvasBounds(DrawAll().at(0)), {0, -100, 200, 50}, "lower right");

    text->fontSize = 300;  // two lines of 600 units would not fit 200 high
    text->bestFit = true;
    const auto fitted = DrawAll().at(0);
    EXPECT_LE(canvasBounds(fitted).height, 200.f);
    // The box is 200x100 pixels. At size 50 the text just fills one line; at 51 it needs two
    // lines, 102 pixels high. The limit of 40 leaves the fitting some room but rejects a
    // needlessly small text.
    EXPECT_GE(fitted.style.pixelSize, 40.f);  // shrunk only as far as needed

    text->bestFit = false;
    text->fontSize = 50;
    text->outline = true;
    text->color = Color(1, 0.5f, 0, 0.5f);
    draws = DrawAll();
    // Four outline copies come first and the text itself last, so that it lies on top.
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[0].tint, Color(0, 0, 0, 0.25f));  // outline alpha follows the text's
    // The texture is made with an opaque colour and the alpha is applied through the tint alone;
    // having it in both would fade the text twice.
    EXPECT_EQ(draws[4].style.color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(draws[4].tint, Color(1, 1, 1, 0.5f));
}
