#pragma once
// The spinning circle of the no-internet notice: turns clockwise while shown.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class NoInternetCircle : public ComponentOf<NoInternetCircle, Behaviour> {
public:
    ENGINE_COMPONENT(NoInternetCircle)

    static constexpr float kDegreesPerSecond = -70;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace smile
