/*
 * Writes the name of the pressed object to the log.
 */
#include "game_flow/sticker_boom_panel.h"

#include "platform/core/log.h"

namespace smile {

void StickerBoomPanel::OnPointerDown(PointerEventData&) { Log::Info(name() + " Was Clicked."); }

}  // namespace smile
