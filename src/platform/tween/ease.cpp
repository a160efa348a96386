/*
 * Computes eased progress from closed formulas, without any state. Evaluate clamps t and then
 * picks the curve; the simple powers go through InPow, OutPow and InOutPow, while the bouncing and
 * swinging curves have helpers of their own. The In forms of Elastic and Bounce are their Out
 * forms mirrored, so a change to OutElastic or OutBounce changes both.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;        // overshoot of the Back curves (about 10%)
// About 2.595. Each half of InOutBack is drawn at half height, so it needs this larger constant to
// overshoot by about 10% as well.
constexpr float kBackInOut = kBack * 1.525f;
constexpr int kFlashHalfCycles = 5;      // odd, so the flash ends on the end value

constexpr float Pow(float x, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}
constexpr float InPow(float t, int n) { return Pow(t, n); }
constexpr float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
// The halves meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
constexpr float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2 * t, n) / 2 : 1 - Pow(2 - 2 * t, n) / 2;
}

// Four parabolas of equal steepness. Since k is d squared, the first reaches exactly 1 at t = 1/d;
// the others bottom out at 0.75, 0.9375 and 0.984375 and climb back to 1.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return k * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return k * t * t + 0.9375f; }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula alone would end about 0.0005 above 1, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
    return t < 0.5f ? -std::pow(2.f, 20 * t - 10) * s / 2 : std::pow(2.f, -20 * t + 10) * s / 2 + 1;
}

float InOutBack(float t) {
    constexpr float c = kBackInOut;
    if (t < 0.5f) return Pow(2 * t, 2) * ((c + 1) * 2 * t - c) / 2;
    return (Pow(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
}

// A triangle wave over an odd number of half cycles: 0 → 1 → 0 → … → 1.
float Flash(float t) {
    // At t = 0.25 the phase is 1.25, so k = 1, f = 0.25 and the falling half cycle gives 0.75.
    const float phase = t * kFlashHalfCycles;
    const int k = std::min(static_cast<int>(phase), kFlashHalfCycles - 1);
    const float f = phase - static_cast<float>(k);
    return k % 2 == 0 ? f : 1 - f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InBack: return (kBack + 1) * Pow(t, 3) - kBack * Pow(t, 2);
        case Ease::OutBack: return 1 + (kBack + 1) * Pow(t - 1, 3) + kBack * Pow(t - 1, 2);
        case Ease::InOutBack: return InOutBack(t);
        // Turns the Out curve half a turn about its middle, so its late swings come early.
        case Ease::InElastic: return 1 - OutElastic(1 - t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash: return Flash(t);
    }
    return t;
}

}  // namespace engine
