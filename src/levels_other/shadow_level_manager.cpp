#include "levels_other/shadow_level_manager.h"

#include "levels_other/item_slot.h"
#include "platform/render/ui/image.h"

namespace smile {

// The glyph tinted black keeps its alpha: a silhouette of the emoji.
void ShadowLevelManager::DressSlot(GameObject* slot, int picture) const {
    auto* image = slot->GetComponent<Image>();
    image->sprite = emojies[static_cast<std::size_t>(picture)];
    image->color = kShadowColor;
}

void ShadowLevelManager::BindSlot(ItemSlot& slot) {
    slot.type = '4';
    slot.shadowScript = this;
}

}  // namespace smile
