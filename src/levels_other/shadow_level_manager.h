#pragma once
// A shadow level: three emojis to drag onto their own dark silhouettes.
#include <vector>

#include "levels_other/drag_slot_level.h"

namespace smile {

class ShadowLevelManager : public ComponentOf<ShadowLevelManager, DragSlotLevel> {
public:
    ENGINE_COMPONENT(ShadowLevelManager)

    static constexpr Color kShadowColor{0, 0, 0, 0.5f};

    std::vector<Sprite> emojies;  // three

protected:
    Sprite ItemSprite(int n) const override { return emojies[static_cast<std::size_t>(n - 1)]; }
    void DressSlot(GameObject* slot, int picture) const override;
    void BindSlot(ItemSlot& slot) override;
    int TutorAtBonusLevel() const override { return 2; }
};

}  // namespace smile
