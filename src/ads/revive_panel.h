#pragma once
// The lives panel. So far only what the game flow's fail step and the ad front's readiness
// need: the lives branch, which the ad front sets to Control (lives off) at every start.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

enum class ABReviveTest { Control = 0, Revive3Min = 1, Revive5Min = 2, Revive15Min = 3 };

inline constexpr const char* kABRevive = "ABRevive";

class RevivePanel : public ComponentOf<RevivePanel, Behaviour> {
public:
    ENGINE_COMPONENT(RevivePanel)

    static ObjectRef<RevivePanel> instance;
    static ABReviveTest branch;

    static RevivePanel* Instance() { return instance.get(); }
    static ABReviveTest Branch() { return branch; }
    // Logs the branch's name and saves it; the lives' own panels follow it once they exist.
    static void SetBranch(ABReviveTest newValue);

    void Awake() override {
        if (!instance) instance = this;
    }
    // Takes over the fail step while the lives branch is on; never reached under Control.
    void OpenFailPanel() {}
};

}  // namespace smile
