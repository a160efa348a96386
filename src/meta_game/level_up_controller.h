#pragma once
// The meta-game's experience. Merges pay it; the meta levels, their bar and prizes come
// later, so the requirement stays the first level's.
#include "platform/core/behaviour.h"

namespace smile::ZindleMetaGame {
using namespace engine;

inline constexpr const char* kExpAmount = "expAmount";

class LevelUpController : public ComponentOf<LevelUpController, Behaviour> {
public:
    ENGINE_COMPONENT(LevelUpController)

    float _currentEXPRequirment = 100;
    float _currentEXPAmount = 0;

    void Activate();
    // Experience for a merge that made a piece of level eggNum, the best emoji being bestEggNum.
    void AddEXP(int eggNum, int bestEggNum, bool isFirstTime);
    static float SavedEXP();

    // Rewards of "RV_DOUBLE_SPIN" and "RV_DOUBLE_CHEST": the prize taken twice.
    void GetDoubleUpgrade() {}
    void GetDoubleChestUpgrade() {}
};

}  // namespace smile::ZindleMetaGame
