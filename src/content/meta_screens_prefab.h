#pragma once
// The win and fail screens of the meta branch: the win screen with its counters and the
// emoji swinging over the multiplier blocks, and the fail screen with the IQ status. The
// two share one Status display, each screen showing its own copy of its widgets.
#include "platform/core/game_object.h"

namespace smile {

class MainManager;

void BuildMetaScreens(engine::GameObject* canvas, MainManager& mm);
// Once the canvas is complete: the fail screen right under the dimmer of the fail panel, so it
// covers what that covers and the fail buttons come over it.
void PlaceFailScreen(MainManager& mm);

}  // namespace smile
