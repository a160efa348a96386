#pragma once
// Opens and closes the merge meta-game. Only the open flag the game flow reads is here so
// far; the screen swap comes with the meta-game.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class ActivatorMeta : public ComponentOf<ActivatorMeta, Behaviour> {
public:
    ENGINE_COMPONENT(ActivatorMeta)

    bool IsMeta = false;  // true while the meta-game is open
};

}  // namespace smile
