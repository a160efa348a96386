/*
 * Recolours a tab's image on every late update by polling its page, so page switches need not
 * notify it.
 */
#include "content/selected_tab_look.h"

#include "platform/core/game_object.h"
#include "platform/render/ui/image.h"

namespace smile {

void SelectedTabLook::LateUpdate() {
    if (auto* image = gameObject()->GetComponent<Image>())
        image->color = page && page->activeSelf() ? selectedColor : idleColor;
}

}  // namespace smile
