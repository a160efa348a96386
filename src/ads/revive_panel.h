#pragma once
// The lives panel. So far only what the game flow's fail step reads: the lives branch, which
// stays Control (lives off) until the lives are built.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

enum class ABReviveTest { Control = 0, Revive3Min = 1, Revive5Min = 2, Revive15Min = 3 };

class RevivePanel : public ComponentOf<RevivePanel, Behaviour> {
public:
    ENGINE_COMPONENT(RevivePanel)

    static ObjectRef<RevivePanel> instance;

    static RevivePanel* Instance() { return instance.get(); }
    static ABReviveTest Branch() { return ABReviveTest::Control; }

    void Awake() override {
        if (!instance) instance = this;
    }
    // Takes over the fail step while the lives branch is on; never reached under Control.
    void OpenFailPanel() {}
};

}  // namespace smile
