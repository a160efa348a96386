#pragma once
// Tween shortcuts for components by what they offer, so any component with the right
// accessors gets them: DOColor for GetColor/SetColor, DOFade for GetAlpha/SetAlpha (else
// the colour's alpha), DOFillAmount for fillAmount/SetFillAmount. The tween's target is
// the component itself. Transform's own shortcuts are members (DOMove, DOScale, ...).
#include <algorithm>
#include <concepts>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/dotween.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace engine {

template <class T>
concept ColorTweenable = std::derived_from<T, Object> && requires(T& t, Color c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

template <class T>
concept AlphaTweenable = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.GetAlpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

template <class T>
concept FillTweenable = std::derived_from<T, Object> && requires(T& t, float v) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(v);
};

// The whole colour, alpha included.
template <ColorTweenable T>
Tween DOColor(T& target, Color end, float duration) {
    return DOTween::To(
        target, [&target] { return Color(target.GetColor()); }, [&target](Color c) { target.SetColor(c); }, end,
        duration);
}

// Alpha only; the rest of the colour is left to whatever else changes it meanwhile.
template <class T>
    requires AlphaTweenable<T> || ColorTweenable<T>
Tween DOFade(T& target, float endAlpha, float duration) {
    if constexpr (AlphaTweenable<T>) {
        return DOTween::To(
            target, [&target] { return float(target.GetAlpha()); }, [&target](float a) { target.SetAlpha(a); },
            endAlpha, duration);
    } else {
        return DOTween::To(
            target, [&target] { return Color(target.GetColor()).a; },
            [&target](float a) {
                Color c = target.GetColor();
                c.a = a;
                target.SetColor(c);
            },
            endAlpha, duration);
    }
}

// Kept within [0, 1] all the way, overshooting eases included.
template <FillTweenable T>
Tween DOFillAmount(T& target, float end, float duration) {
    return DOTween::To(
        target, [&target] { return float(target.fillAmount()); },
        [&target](float v) { target.SetFillAmount(Clamp01(v)); }, Clamp01(end), duration);
}

}  // namespace engine
