#pragma once
// Greys a button out while it is not interactable, so a player sees that it waits for
// something (the rating's RATE before a star is chosen).
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace smile {
using namespace engine;

class InteractableLook : public ComponentOf<InteractableLook, Behaviour> {
public:
    ENGINE_COMPONENT(InteractableLook)

    Color enabledColor = Color::white();
    Color disabledColor = Color::FromBytes(200, 200, 210);

    void LateUpdate() override;
};

}  // namespace smile
