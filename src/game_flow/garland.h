#pragma once
// A string of bulbs that chase: every 1.2 s the lit half swaps (bulbs 0, 2, 4 … then 1, 3 …),
// for as long as the garland is shown.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"
#include "platform/core/transform.h"

namespace smile {
using namespace engine;

class Garland : public ComponentOf<Garland, Behaviour> {
public:
    ENGINE_COMPONENT(Garland)

    static constexpr float kStep = 1.2f;  // seconds between swaps
    static constexpr int kSteps = 10;     // swaps per round of the routine

    std::vector<ObjectRef<Transform>> lights;

    void OnEnable() override;
    void OnDisable() override;

private:
    Coroutine Light();
    void AllOff();
    // Lights every second bulb from `first`.
    void LightFrom(int first);

    Scheduler::CoroutineId lightRoutine_{};
};

}  // namespace smile
