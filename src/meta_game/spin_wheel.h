#pragma once
// The meta-game's fortune wheel. Only the entry the ad front calls so far; the wheel comes
// with the meta levels.
#include "platform/core/behaviour.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SpinWheel : public ComponentOf<SpinWheel, Behaviour> {
public:
    ENGINE_COMPONENT(SpinWheel)

    // The reward of "RV_SPIN_WHEEL": the paid spin.
    void Spin() {}
};

}  // namespace smile::ZindleMetaGame
