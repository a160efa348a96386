#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the eased progress. Every
// curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash,  // jumps between start and end a few times, settling on the end
};

// Eased progress for t (clamped to [0, 1]).
float Evaluate(Ease ease, float t);

}  // namespace engine
