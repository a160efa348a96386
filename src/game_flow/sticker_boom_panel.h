#pragma once
// Logs presses on its object, to see which sticker panel takes a tap.
#include "platform/core/behaviour.h"
#include "platform/input/ui_events.h"

namespace smile {
using namespace engine;

class StickerBoomPanel : public ComponentOf<StickerBoomPanel, Behaviour>, public IPointerDownHandler {
public:
    ENGINE_COMPONENT(StickerBoomPanel)

    void OnPointerDown(PointerEventData& eventData) override;
};

}  // namespace smile
