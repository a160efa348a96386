#pragma once
// Pops its object in each time it is shown: from 70 % to 110 % of its size, then settles.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class ScaleAtStart : public ComponentOf<ScaleAtStart, Behaviour> {
public:
    ENGINE_COMPONENT(ScaleAtStart)

    float initScale = 1;  // the object's x scale when created

    void Awake() override;
    void OnEnable() override;

protected:
    // Seconds before the pop starts.
    virtual float Delay() const { return 0; }
};

}  // namespace smile
