#pragma once
// The meta-game's experience and level-up prizes. Only the entries the ad front calls so
// far; the levels and their prizes come with the meta levels.
#include "platform/core/behaviour.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class LevelUpController : public ComponentOf<LevelUpController, Behaviour> {
public:
    ENGINE_COMPONENT(LevelUpController)

    // Rewards of "RV_DOUBLE_SPIN" and "RV_DOUBLE_CHEST": the prize taken twice.
    void GetDoubleUpgrade() {}
    void GetDoubleChestUpgrade() {}
};

}  // namespace smile::ZindleMetaGame
