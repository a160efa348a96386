#pragma once
// A half level: the second halves of three emojis to drag onto their first halves; a right
// drop shows the whole emoji in the slot.
#include <vector>

#include "levels_other/drag_slot_level.h"

namespace smile {

class HalfLevelManager : public ComponentOf<HalfLevelManager, DragSlotLevel> {
public:
    ENGINE_COMPONENT(HalfLevelManager)

    std::vector<Sprite> fullEmojis, firstHalfs, lastHalfs;  // three each, by emoji

    // The whole emoji that fills slot x (1..3).
    Sprite Replacement(int x) const;

protected:
    Sprite ItemSprite(int n) const override { return lastHalfs[static_cast<std::size_t>(n - 1)]; }
    void DressSlot(GameObject* slot, int picture) const override;
    void BindSlot(ItemSlot& slot) override;
    int TutorAtBonusLevel() const override { return 5; }
};

}  // namespace smile
