#pragma once
// The merge meta-game: its camera and board far beside the puzzle field, the piece
// catalogues, the meta canvas, and on the main canvas the entry button and the unlock
// announcement.
#include "platform/core/game_object.h"

namespace smile {

class MainManager;

// Wires everything into mm's ActivatorMeta and MainGameMetaController.
void BuildMetaGame(MainManager& mm, engine::GameObject* mainCanvas);

}  // namespace smile
