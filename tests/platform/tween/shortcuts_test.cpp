/*
 * Runs the component shortcuts DOColor, DOFade and DOFillAmount on small components that have just
 * a getter and a setter, so what a test reads back is what the shortcut wrote. The compile-time
 * checks pin which engine types the shortcuts accept and which they reject. The tests then step
 * the fixture's world and compare the stored fields.
 */
#include "platform/render/ui/canvas_group.h"
#include "platform/render/ui/image.h"
#include "platform/tween/shortcuts.h"
#include "tween_fixture.h"

using namespace engine;

static_assert(ColorTweenable<Image> && FillTweenable<Image> && AlphaTweenable<CanvasGroup>);
static_assert(!ColorTweenable<CanvasGroup> && !FillTweenable<Transform>);

namespace {

class Tinted : public ComponentOf<Tinted> {
public:
    ENGINE_COMPONENT(Tinted)
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    Color color{1, 0.5f, 0, 1};
};

class Faded : public ComponentOf<Faded> {
public:
    ENGINE_COMPONENT(Faded)
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    float alpha = 1;
};

// Does not clamp, so the shortcut's own clamping shows.
class Filled : public ComponentOf<Filled> {
public:
    ENGINE_COMPONENT(Filled)
    float fillAmount() const { return fill; }
    void SetFillAmount(float v) { fill = v; }
    float fill = 0;
};

using ShortcutsTest = TweenFixture;

}  // namespace

TEST_F(ShortcutsTest, ColourFadeAndFill) {
    auto* tinted = owner->AddComponent<Tinted>();
    auto* faded = owner->AddComponent<Faded>();
    auto* filled = owner->AddComponent<Filled>();
    DOColor(*tinted, Color{0, 0, 1, 0.5f}, 1);
    DOFade(*faded, 0, 1);
    // OutBack overshoots its end and 2 lies above the fill range, so a highest value of 1 over the
    // four frames can come only from the shortcut's clamping.
    DOFillAmount(*filled, 2, 1).SetEase(Ease::OutBack);
    float highest = 0;
    for (int i = 0; i < 4; ++i) {
        world.Step(0.25f);
        highest = std::max(highest, filled->fill);
    }
    EXPECT_EQ(tinted->color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(faded->alpha, 0);
    EXPECT_EQ(highest, 1);
    EXPECT_FALSE(DOTween::IsTweening(*owner));  // the components are the targets
}

TEST_F(ShortcutsTest, FadeThroughColourKeepsTheTint) {
    auto* tinted = owner->AddComponent<Tinted>();
    DOFade(*tinted, 0.25f, 1);
    Run(1);
    EXPECT_EQ(tinted->color, (Color{1, 0.5f, 0, 0.25f}));
    // The finished tween has already been removed, so there is nothing left to count.
    EXPECT_EQ(DOTween::Kill(*tinted), 0);
}
