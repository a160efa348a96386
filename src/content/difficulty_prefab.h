#pragma once
// The special level's difficulty panel (easy, or hard against the clock) and the hard level's
// countdown plate.
#include "platform/core/game_object.h"

namespace smile {

class MainManager;
class SLDifficultySelection;

// Seconds a hard special level allows: enough for a bonus level played briskly, not for one
// played at leisure.
inline constexpr float kHardLevelSeconds = 30;

// The countdown plate under the level's title, wired to the flow's SLTimer.
void BuildSlTimerPanel(engine::GameObject* canvas, MainManager& mm);
// The difficulty panel under `canvas`, inactive; the plain play buttons of both offer panels
// open it.
SLDifficultySelection* BuildDifficultyPanel(engine::GameObject* canvas, MainManager& mm);

}  // namespace smile
