#pragma once
// The lives panels: the small heart counter under the stars, the revive panel after a fail
// and the hearts panel, all wired to one RevivePanel.
#include "platform/core/game_object.h"

namespace smile {

class RevivePanel;

// The whole lives interface under `canvas`; the small counter goes just after the star
// counter, so it draws with the HUD.
RevivePanel* BuildRevivePanel(engine::GameObject* canvas);

}  // namespace smile
