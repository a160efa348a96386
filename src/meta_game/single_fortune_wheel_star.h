#pragma once
// Marks a peg between two wheel sectors: the pointer clicks over it.
#include "platform/core/behaviour.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class SingleFortuneWheelStar : public ComponentOf<SingleFortuneWheelStar, Behaviour> {
public:
    ENGINE_COMPONENT(SingleFortuneWheelStar)
};

}  // namespace smile::ZindleMetaGame
