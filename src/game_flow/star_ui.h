#pragma once
// One flying star: a short scattering hop, then a flight to the target, then it switches
// itself off and tells whoever listens.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace smile {
using namespace engine;

class StarUI : public ComponentOf<StarUI, Behaviour> {
public:
    ENGINE_COMPONENT(StarUI)

    float radius = 1;
    Event<StarUI*> Finish;

    StarUI() = default;
    // A copy starts with nobody listening.
    StarUI(const StarUI& other) : ComponentOf(other), radius(other.radius) {}

    void Move(Vector3 positionStartPoint, Vector3 positionMovePoint);
};

}  // namespace smile
