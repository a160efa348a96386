#pragma once
// The ad front's overlays on the main canvas: the idle countdown plate, the no-internet
// notice with its spinning circle, and QA's debug panel.
#include <string>
#include <vector>

#include "ads/debug_branch.h"
#include "platform/core/game_object.h"

namespace smile {

class MainManager;
class ABTestDebug;

// "Ads In 5" plate (NoTouchPlashS; child 0 is its text), inactive; set as mm.noTouchPlash.
// Built after the special countdown plate, which shares its band.
engine::GameObject* BuildNoTouchPlash(engine::GameObject* canvas, MainManager& mm);
// The dark cover (mm.blackPanel) and the message card with its circle
// (mm.noInternetConnectionPanel), both inactive. Built late, so they draw over the game.
void BuildNoInternetNotice(engine::GameObject* canvas, MainManager& mm);
// QA's debug panel: a holder that wakes at the start with its panel hidden (ActivatorPanel(true)
// shows it), with the special-levels buttons, and a row per branch when it has a file for them.
ABTestDebug* BuildABTestDebug(engine::GameObject* canvas, const std::vector<DebugBranch>& branches = {},
                              const std::string& overridesFile = {});

}  // namespace smile
