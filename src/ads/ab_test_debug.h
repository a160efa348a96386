#pragma once
// A debug panel for the special-levels branch: shows the saved branch and switches it, on a
// clean save, for the next launch.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class ABTestDebug : public ComponentOf<ABTestDebug, Behaviour> {
public:
    ENGINE_COMPONENT(ABTestDebug)

    ObjectRef<GameObject> panel;
    ObjectRef<Text> text;

    void Awake() override;
    void ActivatorPanel(bool isActivator);
    // Starts the game over: every saved key goes, then the branch is saved.
    void SwitchABTest(int num);
};

}  // namespace smile
