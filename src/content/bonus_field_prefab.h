#pragma once
// The canvas fields of the two bonus levels, wired into the game flow:
// - bonusField1: the zones "P1" and "P2" (children 0 and 1, each a drop slot) and the item
//   slot "ItemSlot" (child 2) where the next emoji to sort waits;
// - bonusField2: a card with the row of the set, the "?" cell where the missing emoji goes
//   (child 4), the three draggable candidates (bonusPlaces: "Smile1" to "Smile3") and the
//   drop slot ItemSlot2 over the row, whose children 0 to 2 show the set.
// Both start hidden; a bonus level shows and dresses its own.
namespace engine {
class GameObject;
}

namespace smile {

class MainManager;

// Build it under the canvas before the win and fail panels, which cover it.
void BuildBonusFields(engine::GameObject* canvas, MainManager& mm);

}  // namespace smile
