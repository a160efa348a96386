#pragma once
// A short shake of a wrong line after a fail, so the player sees which lines were wrong
// before the fail panel comes: the line and its cross swing sideways, dying away, and come
// to rest where they were.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace smile {
using namespace engine;

class LineShake : public ComponentOf<LineShake, Behaviour> {
public:
    ENGINE_COMPONENT(LineShake)

    float duration = 0.6f;    // seconds
    float amplitude = 0.12f;  // world units at the start
    float frequency = 9;      // swings a second

    void Start() override;
    void Update() override;

private:
    void Offset(float x);

    std::vector<Vector3> rest_;
    Vector3 restPosition_{};
    float elapsed_ = 0;
};

}  // namespace smile
