#pragma once
// The special-level offer panels: a preview of the bonus level, a play button that costs a
// video, and a decline.
#include <string>

#include "platform/core/game_object.h"

namespace smile {

class SpecialLevel;

// One offer panel under `canvas`, inactive, wired to the game flow.
SpecialLevel* BuildOfferPanel(engine::GameObject* canvas, const std::string& name);

}  // namespace smile
