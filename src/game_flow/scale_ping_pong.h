#pragma once
// Breathes its object between 90 % and 100 % of its size, every 0.8 s; `x` shifts the
// phase so neighbours need not breathe together.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class ScalePingPong : public ComponentOf<ScalePingPong, Behaviour> {
public:
    ENGINE_COMPONENT(ScalePingPong)

    float initScale = 1;  // the object's x scale when created
    float x = 0;          // seconds added to the game time

    void Awake() override;
    void Update() override;
};

}  // namespace smile
