/*
 * Checks the easing curves at their ends and middle, and one that reverses on its way.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

using namespace engine;

TEST(EaseTest, EndsAndMidpoints) {
    struct Case {
        Ease ease;
        float mid;  // value at t = 0.5
    };
    // At the middle an Out curve gives one minus its In curve, as 0.25 and 0.75 for Quad. Back and
    // Elastic leave the 0..1 range, since the clamp applies to time and not to the result.
    const Case cases[] = {
        {Ease::Linear, 0.5f},         {Ease::InSine, 0.29289f},     {Ease::OutSine, 0.70711f},
        {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},     {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},     {Ease::InBack, -0.0877f},     {Ease::OutBack, 1.0877f},
        {Ease::InOutBack, 0.5f},      {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f},   {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},    {Ease::Flash, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-5f);
        // Looser than at the ends because the table is rounded, to four places for Back.
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-4f);
        EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 2), 1, 1e-5f);  // clamped
    }
}

// The values fit legs of 0.2 each: up, down, up. The third is half done at 0.5, which gives the
// 0.5 in the table above.
TEST(EaseTest, FlashGoesBackAndForth) {
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.2f), 1, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f), 0, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.6f), 1, 1e-5f);
}
