/*
 * Swaps the cursor's sprite by index or back to defSprite; an out-of-range index keeps the current
 * sprite.
 */
#include "shop/switch_pencils.h"

namespace smile {

void SwitchPencils::Activate(int num) {
    if (!spriteRenderer || num < 0 || num >= static_cast<int>(pencils.size())) return;
    spriteRenderer->sprite = pencils[static_cast<std::size_t>(num)];
}

void SwitchPencils::Deactivate() {
    if (spriteRenderer) spriteRenderer->sprite = defSprite;
}

}  // namespace smile
