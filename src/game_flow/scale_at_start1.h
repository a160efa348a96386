#pragma once
// ScaleAtStart that waits 0.2 s before popping, so two objects shown together pop in turn.
#include "game_flow/scale_at_start.h"

namespace smile {
using namespace engine;

class ScaleAtStart1 : public ComponentOf<ScaleAtStart1, ScaleAtStart> {
public:
    ENGINE_COMPONENT(ScaleAtStart1)

protected:
    float Delay() const override { return 0.2f; }
};

}  // namespace smile
