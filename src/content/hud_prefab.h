#pragma once
// The play screen's heads-up display: level label, progress bar, star counter with its
// flying stars, and the IQ status card of the win and fail panels.
#include "platform/core/game_object.h"

namespace smile {

class MainManager;

void BuildHud(engine::GameObject* canvas, MainManager& mm);
// Stars that burst from `from` and fly to the counter, each time `from` is shown.
void BuildStarFlight(engine::GameObject* canvas, engine::GameObject* from);
// The status card (StatusOld) with its title picture, title, bar and percentage; inactive.
engine::GameObject* BuildStatusCard(engine::GameObject* canvas);

}  // namespace smile
