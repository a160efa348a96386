#pragma once
// The ad front's overlays on the main canvas: the idle countdown plate, the no-internet
// notice with its spinning circle, and the special-levels debug panel.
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
// The debug panel of the special-levels branch: a holder that wakes at the start with its
// panel hidden; ActivatorPanel(true) shows it.
ABTestDebug* BuildABTestDebug(engine::GameObject* canvas);

}  // namespace smile
