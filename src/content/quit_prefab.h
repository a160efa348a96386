#pragma once
// The question the back key asks on the plain level screen: quit, or stay and play on.
#include "platform/core/game_object.h"

namespace smile {

class BackKey;

engine::GameObject* BuildQuitPanel(engine::GameObject* canvas, BackKey& back);

}  // namespace smile
