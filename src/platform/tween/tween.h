#pragma once
// A handle to a tween owned by the TweenManager: cheap to copy, safe after the tween is
// gone. Made by DOTween::To and the DO... shortcuts; a Sequence converts to one for nesting.
#include "platform/tween/tween_controls.h"

namespace engine {

class Tween : public TweenControls<Tween> {
public:
    using TweenControls::TweenControls;
};

}  // namespace engine
