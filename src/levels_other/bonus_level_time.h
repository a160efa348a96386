#pragma once
// The daily grab-emoji minigame. Only the two entries the ad front calls so far; its button,
// its daily bookkeeping and the minigame itself come with it.
#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"

namespace smile {
using namespace engine;

class BonusLevelTime : public ComponentOf<BonusLevelTime, Behaviour> {
public:
    ENGINE_COMPONENT(BonusLevelTime)

    static inline ObjectRef<BonusLevelTime> _instance;

    void Awake() override {
        if (!_instance) _instance = this;
    }
    // At readiness, right after the game start: decides whether today's button shows.
    void StartGame() {}
    // Starts the minigame; the reward of its video.
    void GrubMiniGameActive() {}
};

}  // namespace smile
