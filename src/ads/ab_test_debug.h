#pragma once
// A debug panel for the special-levels branch: shows the saved branch and switches it, on a
// clean save, for the next launch. QA opens and closes it with F9, a key no phone has.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/ui/text.h"

namespace smile {
using namespace engine;

class ABTestDebug : public ComponentOf<ABTestDebug, Behaviour> {
public:
    ENGINE_COMPONENT(ABTestDebug)

    ObjectRef<GameObject> panel;
    ObjectRef<GameObject> dim;  // behind the panel: the level showed through round it
    ObjectRef<Text> text;

    static constexpr const char* kToggleKey = "f9";

    void Awake() override;
    void Update() override;
    void ActivatorPanel(bool isActivator);
    // Starts the game over: every saved key goes, then the branch is saved.
    void SwitchABTest(int num);
};

}  // namespace smile
