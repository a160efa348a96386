#pragma once
// The win screen of the meta branch. The game flow opens it only with the meta branch at 5,
// which no branch value of the game gives yet; the screen itself is not built.
#include "platform/core/behaviour.h"

namespace smile {
using namespace engine;

class WinScreen : public ComponentOf<WinScreen, Behaviour> {
public:
    ENGINE_COMPONENT(WinScreen)

    void ActivateWinScreen(int stars, int emoji, int iq) {
        (void)stars;
        (void)emoji;
        (void)iq;
    }
};

}  // namespace smile
