#pragma once
// The merge meta-game: its camera and board far beside the puzzle field, the piece
// catalogues, the meta canvas, and on the main canvas the entry button and the unlock
// announcement.
#include "platform/core/game_object.h"

namespace smile {

class MainManager;
class Shop;

// Wires everything into mm's ActivatorMeta and MainGameMetaController; `shop` gives the
// fortune wheel its skin prizes.
void BuildMetaGame(MainManager& mm, engine::GameObject* mainCanvas, Shop* shop);

}  // namespace smile
