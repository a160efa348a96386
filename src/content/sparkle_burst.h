#pragma once
// A burst of sparkles on the canvas, where particle systems cannot draw: each time it is
// shown, its child images fly out from its centre, turn and fade.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class SparkleBurst : public ComponentOf<SparkleBurst, Behaviour> {
public:
    ENGINE_COMPONENT(SparkleBurst)

    float radius = 190;   // canvas units the sparkles travel
    float seconds = 0.8f;

    void OnEnable() override;
};

}  // namespace smile
