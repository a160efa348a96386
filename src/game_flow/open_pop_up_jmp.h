#pragma once
// A pop-up part that grows in and then keeps pulsing while it is shown.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class OpenPopUpJmp : public ComponentOf<OpenPopUpJmp, Behaviour> {
public:
    ENGINE_COMPONENT(OpenPopUpJmp)

    bool jumping = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Pulse();
};

}  // namespace smile
