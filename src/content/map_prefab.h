#pragma once
// The level map: a winding path of 28 stops over a page of 140 levels, built in the child
// order the map expects (0 marker, 1 path, 2..29 stops to come, 30..57 stops passed).
#include "platform/core/game_object.h"

namespace smile {

class MapScript;

// The map panel under `canvas`, inactive; its continue button leads the game flow on.
MapScript* BuildMap(engine::GameObject* canvas);
// The holder of the map's decorating emojis: three themed sets of seven.
void BuildMapEmojis(engine::GameObject* parent);

}  // namespace smile
