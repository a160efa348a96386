#pragma once
// The star arrow's panel (MainManager.ArrowO): the map's reward emoji, the bar of zones with
// the sweeping arrow, the claim button with the stars under the arrow, and no thanks.
#include "platform/core/game_object.h"

namespace smile {

class MainManager;

void BuildArrowPanel(engine::GameObject* canvas, MainManager& mm);

}  // namespace smile
