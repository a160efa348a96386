#pragma once
// The star arrow's pointer: it sweeps over the bar's zones and shows the stars of the zone
// under it on the claim button, until it is stopped.
#include <array>

#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class ArrowMove : public ComponentOf<ArrowMove, Behaviour> {
public:
    ENGINE_COMPONENT(ArrowMove)

    std::array<float, 5> rangesX{-170.5f, -60, 57, 174, 300};  // upper bounds of the zones, exclusive
    std::array<int, 5> values{2, 3, 5, 3, 2};
    int tmpValue = 0;
    float startY = -119.5f;
    bool stop = false;

    // The multiplier of the zone that holds local x.
    int ValueAt(float x) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateValue();
    void DoStop() { stop = true; }

private:
    void ToRest();
};

}  // namespace smile
