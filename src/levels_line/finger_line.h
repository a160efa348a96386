#pragma once
// A tutorial finger that walks a path of world points: round a loop, or there and back.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace smile {
using namespace engine;

class FingerLine : public ComponentOf<FingerLine, Behaviour> {
public:
    ENGINE_COMPONENT(FingerLine)

    std::vector<Vector3> points;
    int _number = 0;  // index of the next target point
    bool _isReturn = false;
    bool _back = false;
    float _time = 0;  // seconds per segment

    void OnDisable() override;

    // With isReturn the finger walks the path back from its end; without it, it runs on to
    // point 1 again, which closes a loop whose last point repeats the first.
    void StartMove(const std::vector<Vector3>& positions, bool isReturn, float time);

private:
    void Step();
};

}  // namespace smile
