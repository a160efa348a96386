#pragma once
// The win and fail panels: the dimmer, the badges that grow in, the status card, the offer
// and next buttons, the restart and skip buttons, and the fireworks.
#include "platform/core/game_object.h"

namespace smile {

class MainManager;

void BuildWinAndFailPanels(engine::GameObject* canvas, MainManager& mm);
// Three particle systems under the game flow's object: two win fireworks, one title burst.
void BuildFireworks(engine::GameObject* owner, MainManager& mm);

}  // namespace smile
