#pragma once
// The meta-game's hub. Only the entry the ad front calls so far; the hub comes with the
// meta-game.
#include "platform/core/behaviour.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class MetaGameManager : public ComponentOf<MetaGameManager, Behaviour> {
public:
    ENGINE_COMPONENT(MetaGameManager)

    // The reward of "RV_ADD_EXTRA_EMOJI": more emojis for the inventory.
    void AddExtraEmoji() {}
};

}  // namespace smile::ZindleMetaGame
