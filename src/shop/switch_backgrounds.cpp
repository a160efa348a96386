/*
 * Sets each non-null background by comparing its index with num, so -1 or an out-of-range number
 * hides them all.
 */
#include "shop/switch_backgrounds.h"

namespace smile {

void SwitchBackgrounds::Activate(int num) {
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        if (backgrounds[i]) backgrounds[i]->SetActive(static_cast<int>(i) == num);
}

void SwitchBackgrounds::Deactivate() { Activate(-1); }

}  // namespace smile
