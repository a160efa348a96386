#pragma once
// The rating request and its thank-you note.
#include "platform/core/game_object.h"

namespace smile {

// Both panels under `canvas`, inactive; returns the rating panel (with TapStar).
engine::GameObject* BuildRatingPanel(engine::GameObject* canvas);

}  // namespace smile
