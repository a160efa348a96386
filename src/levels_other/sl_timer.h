#pragma once
// Countdown of a hard special level. So far only what the game flow calls; the countdown
// itself comes with the special levels.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace smile {
using namespace engine;

class SLTimer : public ComponentOf<SLTimer, Behaviour> {
public:
    ENGINE_COMPONENT(SLTimer)

    ObjectRef<GameObject> panel;
    bool IsTime = false;

    // Called by the win and fail effects.
    void StopTime() {
        if (panel) panel->SetActive(false);
        IsTime = false;
    }
};

}  // namespace smile
