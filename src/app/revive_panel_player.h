#pragma once
// How the autoplay bot answers the lives panels: after a fail it replays for stars or a
// video or gives up a heart; out of hearts it mostly waits for the next one to come back, and
// always when no video can come.
#include <random>
#include <string>

#include "platform/core/game_object.h"

namespace smile {

class RevivePanel;

class RevivePanelPlayer {
public:
    // The lives panel, when one of its panels is up.
    static RevivePanel* Open();
    static bool FailPanelUp(const RevivePanel& panel);
    // The hearts panel that cannot be closed: nothing to play until a heart comes back.
    static bool OutOfLives();
    // The button to tap now, or null to let time pass.
    static engine::GameObject* NextTap(const RevivePanel& panel, std::mt19937& rng);
    // The hearts and the countdown, which move while the bot waits.
    static std::string Signature();
};

}  // namespace smile
