#pragma once
// The meta-game's rewarded best-emoji button. Only the entry the ad front calls so far; the
// button comes with the meta levels.
#include "platform/core/behaviour.h"

namespace smile::ZindleMetaGame {
using namespace engine;

class BestEmojiRewardedButton : public ComponentOf<BestEmojiRewardedButton, Behaviour> {
public:
    ENGINE_COMPONENT(BestEmojiRewardedButton)

    // The reward of "RV_BEST_EMOJI": the best emoji so far is spawned on the board.
    void Spawn() {}
};

}  // namespace smile::ZindleMetaGame
