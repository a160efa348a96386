#pragma once
// The skin shop: its button on the main screen, the panel with the pencil, line and
// background tabs, the line materials the items name and the world's background pictures.
#include "platform/core/game_object.h"

namespace smile {

class MainManager;
class Shop;

// Builds the panel on `canvas` ("shopRoot/shop" is its dimmer) and the shop button; returns the shop.
Shop* BuildShop(engine::GameObject* canvas, MainManager& mm);

}  // namespace smile
