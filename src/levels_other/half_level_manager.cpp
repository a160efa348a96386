/*
 * Supplies the pictures and slot binding that DragSlotLevel needs for a level of split emojis.
 * Slots are numbered from 1, the vectors from 0.
 */
#include "levels_other/half_level_manager.h"

#include "levels_other/item_slot.h"
#include "platform/render/ui/image.h"

namespace smile {

Sprite HalfLevelManager::Replacement(int x) const {
    // If perm[0] is 2, slot 1 gets fullEmojis[2].
    return fullEmojis[static_cast<std::size_t>(perm[static_cast<std::size_t>(x - 1)])];
}

void HalfLevelManager::DressSlot(GameObject* slot, int picture) const {
    auto* image = slot->GetComponent<Image>();
    image->sprite = firstHalfs[static_cast<std::size_t>(picture)];
    image->color = Color::white();
}

void HalfLevelManager::BindSlot(ItemSlot& slot) {
    slot.type = '5';
    slot.halfScript = this;
}

}  // namespace smile
