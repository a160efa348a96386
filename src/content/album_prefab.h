#pragma once
// The sticker album: its entry on the main screen (the icon and the first-time pop-up), the
// dimmer behind it and the page of twelve ocean stickers with its open and video buttons.
#include "platform/core/game_object.h"

namespace smile {

class AlbomScript;
class MainManager;

// Builds it all under `canvas` and wires mm.shop and mm.doubleblackPanel; the entry goes
// with the HUD, under the level's dimmers.
AlbomScript* BuildAlbum(engine::GameObject* canvas, MainManager& mm);

}  // namespace smile
