#pragma once
// The daily grab-emoji minigame: its button on the main screen, the start and result panels,
// the field of falling emoji templates and the minigame object.
#include "platform/core/game_object.h"

namespace smile {

class MainManager;

// Builds it all under the canvas and the flow's fields, inactive, wired to BonusLevelTime.
void BuildGrabMinigame(engine::GameObject* canvas, MainManager& mm);

}  // namespace smile
