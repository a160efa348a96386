#pragma once
// The merge board's panels: the level bar, the fortune wheel and its prize panels, the
// best-emoji button, and the tutorial's hints, darkening plane and finger.
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/sprite.h"

namespace smile {

class Shop;

namespace ZindleMetaGame {
class PrizeOfferPanel;
}

// `canvas` is the meta canvas, `root` the board's world root, `manager` the object holding
// the meta components (the wheel, tutorial and best-emoji components are added to it).
void BuildMetaPanels(engine::GameObject* canvas, engine::GameObject* root, engine::GameObject* manager, Shop* shop);

// A prize panel with its title, picture, text, take button and double-for-video button,
// hidden; `emoji` is the picture of an emoji prize. The wheel's prizes use one; a chest's
// reward can use another, binding its two buttons to its own payment.
ZindleMetaGame::PrizeOfferPanel* BuildPrizeOfferPanel(engine::GameObject* canvas, const std::string& name,
                                                       const std::string& title, const engine::Sprite& emoji);

}  // namespace smile
