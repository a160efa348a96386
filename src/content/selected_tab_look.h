#pragma once
// Colours a tab by whether its page is the one shown, so a player sees where they are.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class SelectedTabLook : public ComponentOf<SelectedTabLook, Behaviour> {
public:
    ENGINE_COMPONENT(SelectedTabLook)

    ObjectRef<GameObject> page;
    Color selectedColor;
    Color idleColor;

    void LateUpdate() override;
};

}  // namespace smile
