#pragma once
// Shows the chosen background: at most one of them is ever visible.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class SwitchBackgrounds : public ComponentOf<SwitchBackgrounds, Behaviour> {
public:
    ENGINE_COMPONENT(SwitchBackgrounds)

    std::vector<ObjectRef<GameObject>> backgrounds;

    void Activate(int num);
    void Deactivate();
};

}  // namespace smile
