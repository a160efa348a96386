/*
 * Checks how the canvas turns a screen size into a scale, and how rectangles get their place from
 * anchors, pivot and offsets. Expected rectangles are in canvas units, with the origin at the
 * centre and y pointing up, so a 1080x1920 canvas spans -540 to 540 and -960 to 960. Tests change
 * the screen size or a transform and compare world corners before and after. The last two cover
 * hit testing and a slider that sizes its fill.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/ui/slider.h"
#include "platform/ui/ui_fixture.h"

using namespace engine;

namespace {

using LayoutTest = UiFixture;

// Builds the rectangle from two opposite corners, 0 as the lower left and 2 as the upper right, so
// it holds only for rectangles that are not rotated.
Rect CanvasRect(const RectTransform& rt) {
    Vector3 c[4];
    rt.GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectRect(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

}  // namespace

TEST_F(LayoutTest, ScalerMatchesWidthOrHeightInLogSpace) {
    struct Case { int w, h; float match, scale; };
    // At 1080x2400 the width ratio is 1 and the height ratio 1.25. Half way between them in log
    // space is sqrt(1.25), about 1.118, not the plain average of 1.125.
    for (Case c : {Case{1080, 1920, 0.5f, 1}, Case{540, 960, 0.5f, 0.5f}, Case{1080, 2400, 0, 1},
                   Case{1080, 2400, 1, 1.25f}, Case{1080, 2400, 0.5f, std::sqrt(1.25f)}}) {
        Screen::SetSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << what;
        EXPECT_NEAR(canvas->size().x, c.w / c.scale, 1e-2) << what;
        EXPECT_NEAR(canvas->size().y, c.h / c.scale, 1e-2) << what;
    }
    Screen::SetSize(540, 960);
    canvas->matchWidthOrHeight = 0.5f;
    // At scale 0.5 the centre is pixel (270, 480), so pixel 0 maps to (0 - 270) / 0.5 = -540.
    EXPECT_EQ(canvas->ScreenToCanvas({270, 480}), (Vector2{0, 0}));
    EXPECT_EQ(canvas->ScreenToCanvas({0, 0}), (Vector2{-540, -960}));
    EXPECT_EQ(canvas->CanvasToScreen({540, 960}), (Vector2{540, 960}));
}

// Expand: the reference always fits, whatever the screen's shape; the canvas only grows.
TEST_F(LayoutTest, ExpandScalerKeepsTheWholeReferenceOnScreen) {
    canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
    struct Case { int w, h; float scale; };
    // The smaller of the two ratios wins. For 600x800 they are 0.556 and 0.417, so the canvas
    // becomes 1440x1920: wider than the reference, never smaller.
    for (Case c : {Case{1080, 1920, 1}, Case{540, 960, 0.5f}, Case{1080, 2400, 1}, Case{600, 800, 800 / 1920.f},
                   Case{1280, 720, 720 / 1920.f}}) {
        Screen::SetSize(c.w, c.h);
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << what;
        EXPECT_GE(canvas->size().x, 1080 - 1e-2) << what;
        EXPECT_GE(canvas->size().y, 1920 - 1e-2) << what;
        // One side must still match the reference, or the canvas has grown more than it needs to.
        EXPECT_TRUE(std::abs(canvas->size().x - 1080) < 1e-2 || std::abs(canvas->size().y - 1920) < 1e-2) << what;
    }
}

// The window grows taller: things keep their distance to the edges they are anchored to.
TEST_F(LayoutTest, AnchoredRectsFollowTheirEdgesThroughAResize) {
    canvas->matchWidthOrHeight = 0;  // keeps the width, so the canvas grows 480 units taller
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        Rect after;
        bool inactive = false;
    };
    // After the resize the canvas spans -1200 to 1200 in height. The top row hangs 40 below the
    // upper edge and is 100 high, so its lower side is at 1200 - 40 - 100 = 1060. The column is
    // stretched between both edges with a size delta of -200, which gives 2400 - 200 = 2200.
    const Case cases[] = {
        {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {200, 100}, {-100, 1060, 200, 100}},
        {"bottomLeft", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {-520, -1170, 100, 50}, true},
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 100}, {-40, -30, 100, 100}},
        {"leftColumn", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {100, -200}, {-540, -1100, 100, 2200}},
    };
    std::vector<RectTransform*> rts;
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create(c.name, canvas->gameObject());
        auto* rt = g->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->SetAnchoredPosition(c.pos);
        // A row that is inactive during the resize must end up in the right place as well.
        g->SetActive(!c.inactive);
        rts.push_back(rt);
    }
    // A stretched panel with margins and a badge pinned to its top-right corner.
    GameObject* panel = GameObject::Create("panel", canvas->gameObject());
    auto* panelRt = panel->AddComponent<RectTransform>();
    // The margins run left, bottom, right, top: the width is 1080 - 10 - 30 = 1040 and the height
    // 1920 - 20 - 40 = 1860.
    panelRt->Stretch(10, 20, 30, 40);
    auto* badge = GameObject::Create("badge", panel)->AddComponent<RectTransform>();
    // Its upper right corner sits 5 units inside the panel's, at (505, 915), so the lower left is
    // at (455, 865). It has to follow the panel, which itself follows the canvas.
    badge->Place({1, 1}, {50, 50}, {-5, -5}, true);
    ExpectRect(CanvasRect(*panelRt), {-530, -940, 1040, 1860}, "panel before");
    // A whole canvas built hidden and first shown after the resize.
    GameObject* popup = GameObject::Create("Popup");
    popup->SetActive(false);
    popup->AddComponent<Canvas>()->matchWidthOrHeight = 0;
    auto* closeButton = GameObject::Create("closeButton", popup)->AddComponent<RectTransform>();
    closeButton->Place({0.5f, 1}, {200, 100}, {0, -40}, true);
    ExpectRect(CanvasRect(*badge), {455, 865, 50, 50}, "badge before");

    Screen::SetSize(1080, 2400);
    Frame();
    for (std::size_t i = 0; i < std::size(cases); ++i) ExpectRect(CanvasRect(*rts[i]), cases[i].after, cases[i].name);
    ExpectRect(CanvasRect(*panelRt), {-530, -1180, 1040, 2340}, "panel");
    ExpectRect(CanvasRect(*badge), {455, 1105, 50, 50}, "badge");
    popup->SetActive(true);
    // Read before a frame has run: a canvas must be laid out as soon as it is shown, or its first
    // picture would use the old size.
    ExpectRect(CanvasRect(*closeButton), {-100, 1060, 200, 100}, "hidden canvas, as it is shown");
    Frame();
    ExpectRect(CanvasRect(*closeButton), {-100, 1060, 200, 100}, "hidden canvas");
    EXPECT_EQ(rts[0]->anchoredPosition(), (Vector2{0, -40}));
}

TEST_F(LayoutTest, HitTestFollowsRotationAndScale) {
    GameObject* bar = Box("bar", {0, 0}, {200, 50});
    auto* rt = bar->GetComponent<RectTransform>();
    EXPECT_TRUE(rt->ContainsCanvasPoint({90, 0}));
    // A quarter turn swaps the half extents from 100x25 to 25x100, so the point that hit before
    // now misses.
    bar->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(rt->ContainsCanvasPoint({90, 0}));
    EXPECT_TRUE(rt->ContainsCanvasPoint({0, 90}));
    // A scale of zero cannot be inverted, and even the centre has to count as a miss.
    bar->transform()->SetLocalScale({0, 0, 1});  // a pop-in tween starting from nothing
    EXPECT_FALSE(rt->ContainsCanvasPoint({0, 0}));
}

TEST_F(LayoutTest, SliderStretchesItsFillToTheValue) {
    GameObject* bar = Box("progressBar", {0, 0}, {400, 40});
    auto* slider = bar->AddComponent<Slider>();
    auto* fill = GameObject::Create("fill", bar)->AddComponent<RectTransform>();
    fill->Stretch();
    slider->fillRect = fill;
    slider->maxValue = 8;
    int changes = 0;
    slider->onValueChanged.Add({}, [&](float) { ++changes; });
    slider->SetValue(2);
    // Setting the same value again must not notify, which is why two changes are expected at the
    // end and not three.
    slider->SetValue(2);
    ExpectRect(CanvasRect(*fill), {-200, -20, 100, 40}, "quarter");
    // Clamped to the maximum of 8, so the fill takes the whole 400 units; the value 2 took 2 / 8
    // of them, which is 100.
    slider->SetValue(50);
    EXPECT_EQ(slider->value(), 8);
    ExpectRect(CanvasRect(*fill), {-200, -20, 400, 40}, "full");
    EXPECT_EQ(changes, 2);
}
